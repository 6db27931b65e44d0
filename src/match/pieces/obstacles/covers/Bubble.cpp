/*
 * Its own Hit does nothing, so it listens for content about to be destroyed and pops when that is
 * a simple chip or a bomb in its own cell.
 */
#include "match/pieces/obstacles/covers/Bubble.h"

#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/content/ContentAnimator.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {

namespace {

constexpr MatchCue kPops = MatchCue::Named("Bubble.Pops");
constexpr float kPopSeconds = 1.6f;

} // namespace

bool Bubble::Covers(const Slot& cell)
{
    return cell.CheckModifier(
        [](const Handle<ISlotModifier>& each) { return each.Is<Bubble>() && !each->IsDestroying(); });
}

void Bubble::OnStart()
{
    Project::onSlotContentPrepareToDestroy.Add(this, &Bubble::OnChipDestroyed);
}

void Bubble::OnChipDestroyed(const Handle<ISlotContent>& content)
{
    // A piece that is merely being replaced leaves the bubble whole.
    if (!slot || content->slot != slot || content->hitReason == HitReason::Replace)
        return;
    // The base is called by name, since the bubble's own Hit would return 0 and leave it standing.
    if (content.Is<SimpleChip>() || content->Bomb())
        ISlotModifier::Hit(content->hitReason);
}

Routine Bubble::Destroying()
{
    GuardDestroying([this] {
        // Scaled to nothing, the bubble gives way to the burst at once, though the routine may
        // still wait for its animation.
        Owner().SetLocalScale(0);
        ShowBurst(kPops, slot, kPopSeconds);
    });
    if (animator)
        co_yield animator->PlayAndWait("Destroying");
}

} // namespace lorimel
