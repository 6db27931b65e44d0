/*
 * Reports the block itself on the board's prepare-to-destroy signal at each layer change that
 * leaves layers over, so one standing block can be announced many times. Initialize subscribes to
 * the goal signal and to adjacent matches; reaching the goal for equal content sets stopAnim_,
 * after which layer changes go unreported.
 */
#include "match/pieces/obstacles/machines/TriggerChip.h"

#include "engine/animation/clip/Animator.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kPopsUp = MatchCue::Named("TriggerChip.PopsUp");
constexpr float kEffectSeconds = 1;
constexpr Seconds kSliceRises{0.6};
/// The goal's icon sets off from the block, just in front of it.
constexpr Vec3 kIconLift{0, 0.002f, 0};

} // namespace

void TriggerChip::Initialize()
{
    IBlock::Initialize();
    Project::OnSingleTargetReached.Add(this, &TriggerChip::OnTargetComplete);
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
}

void TriggerChip::OnTargetComplete(const Handle<ISlotContent>& target)
{
    // It goes quiet, and looks as it did.
    if (EqualContent(target))
        stopAnim_ = true;
}

void TriggerChip::OnChangeLayer(int layer)
{
    if (stopAnim_)
        return;
    kPopsUp.PlaySound();
    if (layer > 0) {
        triggerAnima_->Play("Trigger");
        Project::onSlotContentPrepareToDestroy.Raise(this);
    }
}

Routine TriggerChip::PlayEffect(std::function<void(Vec3)> launchIcon)
{
    // Read before the wait, so the icon starts from where the block stood when its slice began to
    // rise.
    const Vec3 from = Owner().Position() + kIconLift;
    ShowEffect(kPopsUp, slot, kEffectSeconds);
    co_yield kSliceRises;
    launchIcon(from);
}

} // namespace lorimel
