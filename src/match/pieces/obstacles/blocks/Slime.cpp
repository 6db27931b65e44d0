#include "match/pieces/obstacles/blocks/Slime.h"

#include "engine/animation/tween/Tweens.h"
#include "match/board/Project.h"
#include "match/board/kit/Chance.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kSpreads = MatchCue::Named("Slime.Spreads");
constexpr MatchCue kSplats = MatchCue::Named("Slime.Splats");
constexpr float kBurstSeconds = 1.2f;
constexpr float kGrowSeconds = 0.5f;

bool MayBeSlimed(const Handle<Slot>& cell)
{
    if (cell->Cage() || cell->Block() || (cell->Chip() && !cell->Chip().Is<SimpleChip>()))
        return false;
    return std::ranges::any_of(kStraightSides, [&](Side side) {
        const Handle<Slot> near = cell->Near(side);
        return near && near->isActiveSlot && near->GetCurrentContent().Is<Slime>();
    });
}

void SpreadTo(const Handle<Slot>& cell)
{
    if (const Handle<IChip> swallowed = cell->Chip()) {
        swallowed->Kill();
        cell->SetChip({});
    }
    if (const Handle<Slime> slime = FieldAssistant::main->Add<Slime>(cell)) {
        slime->Owner().SetLocalScale(0);
        Tweens::Scale(slime, 1, kGrowSeconds).Eased(Ease::OutBack);
    }
    ShowBurst(kSpreads, cell, kBurstSeconds);
    Project::onSlotContentIncreate.Raise();
}

} // namespace

void Slime::Initialize()
{
    IBlock::Initialize();
    // Slime appears only with a new board or after an idle move, so this forgets nothing but an earlier level's hit.
    crushed = false;
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
}

int Slime::Hit(HitReason reason, const Handle<ILiveContent>&, bool)
{
    crushed = true;
    return IBlock::Hit(reason);
}

Routine Slime::Destroying()
{
    GuardDestroying([this] { ShowBurst(kSplats, slot, kBurstSeconds); });
    co_yield NextFrame{};
}

Routine SlimeReaction::React()
{
    if (std::exchange(Slime::crushed, false) || !ILiveContent::Contains<Slime>())
        co_return;
    std::vector<Handle<Slot>> candidates = Slot::ActiveSlots();
    std::erase_if(candidates, std::not_fn(MayBeSlimed));
    if (const Handle<Slot> cell = GetRandom(candidates))
        SpreadTo(cell);
}

} // namespace lorimel
