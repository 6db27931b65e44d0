/*
 * Gathers the cells around the target, claims them, and strikes them all in one go when the fuse
 * has burnt down. The list is made before the wait, so the cells claimed are exactly the cells
 * hit.
 */
#include "match/flow/boosters/BombBooster.h"

#include "analytics/BIMatchLevel.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/family/Sound.h"
#include "match/board/Slot.h"

namespace lorimel {

namespace {

constexpr MatchCue kKeg = MatchCue::Named("BombBooster.Keg");
constexpr Seconds kFuse{0.8};
constexpr Seconds kAfterBlast{0.12};
constexpr float kEffectSeconds = 3.1f;

/// From the middle outward.
std::vector<Handle<Slot>> BlastAround(const Handle<Slot>& centre)
{
    std::vector<Handle<Slot>> blast{centre};
    const auto add = [&](int2 offset) {
        // Offsets that lead off the board or to an inactive cell are dropped.
        if (const Handle<Slot> slot = Slot::HasSlot(centre->position + offset); slot && slot->isActiveSlot)
            blast.push_back(slot);
    };
    for (const Side side : kAllSides)
        add(ToInt2(side));
    // Two cells out: a side of (1, 0) adds the cell at (2, 0) from the centre.
    for (const Side side : kStraightSides)
        add(ToInt2(side) * 2);
    return blast;
}

} // namespace

Routine BombBooster::Act()
{
    ++BIMatchLevel::Info.boostTnt;
    PlaySound(Sound::BoosterBomb);

    const std::vector<Handle<Slot>> blast = BlastAround(slot_);
    SlotClaim claim{blast};
    ShowEffectAt(kKeg, slot_->Owner().Position(), kEffectSeconds);
    co_yield kFuse;

    for (const Handle<Slot>& slot : blast)
        Strike(slot);
    co_yield kAfterBlast;
    claim.Release();
    co_yield NextFrame{};
}

} // namespace lorimel
