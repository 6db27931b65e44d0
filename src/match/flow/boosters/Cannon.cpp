/*
 * Hits each active cell in the chosen cell's row from left to right, after an effect that gets
 * 0.55 seconds to play first.
 */
#include "match/flow/boosters/Cannon.h"

#include "gamedata/family/MatchCue.h"
#include "match/board/Slot.h"

namespace lorimel {

namespace {

constexpr MatchCue kCannon = MatchCue::Named("Cannon.Cannon");
constexpr Seconds kUntilFirstHit{0.55};
constexpr Seconds kBetweenHits{0.04};
constexpr Seconds kAfterLastHit{0.1};
constexpr float kEffectSeconds = 3.2f;

} // namespace

Routine Cannon::Act()
{
    kCannon.PlaySound();
    std::vector<Handle<Slot>> row = Slot::ActiveSlots();
    std::erase_if(row, [this](const Handle<Slot>& slot) { return slot->Y() != slot_->Y(); });
    Slot::OrderSlot(row);

    SlotClaim claim{row};
    // row.front() needs a cell in the row, which holds as long as slot_ is itself among the active
    // slots.
    ShowEffectAt(kCannon, row.front()->Owner().Position(), kEffectSeconds);
    co_yield kUntilFirstHit;

    // With nine cells, the last hit falls about 0.55 + 8 * 0.04 = 0.87 seconds after the effect
    // starts.
    for (const Handle<Slot>& slot : row) {
        Strike(slot);
        co_yield kBetweenHits;
    }
    claim.Release();
    co_yield kAfterLastHit;
    co_yield NextFrame{};
}

} // namespace lorimel
