/*
 * Collects the active cells of the chosen column, drops the effect through them and strikes them
 * in order, holding a claim on them meanwhile. The order matters twice: the front cell sets where
 * the fall starts, the back one where it ends.
 */
#include "match/flow/boosters/AnchorBooster.h"

#include "gamedata/family/MatchCue.h"
#include "match/board/Slot.h"

namespace lorimel {

namespace {

constexpr MatchCue kAnchor = MatchCue::Named("AnchorBooster.Anchor");
constexpr Seconds kUntilDrop{0.2};
constexpr Seconds kUntilFirstHit{0.18};
constexpr Seconds kBetweenHits{0.08};
constexpr Seconds kAfterLastHit{0.12};
constexpr float kEffectSeconds = 3.4f;

} // namespace

Routine AnchorBooster::Act()
{
    kAnchor.PlaySound();
    std::vector<Handle<Slot>> column = Slot::ActiveSlots();
    std::erase_if(column, [this](const Handle<Slot>& slot) { return slot->X() != slot_->X(); });
    Slot::OrderSlot(column);
    co_yield kUntilDrop;

    // The effect stands on the lowest cell, and its fall starts from wherever the column's top is.
    if (const Handle<SceneObject> effect = ShowEffectAt(kAnchor, column.back()->Owner().Position(), kEffectSeconds))
        effect->Require("Top")->SetPosition(column.front()->Owner().Position());
    co_yield kUntilFirstHit;

    SlotClaim claim{column};
    for (const Handle<Slot>& slot : column) {
        Strike(slot);
        // Nine cells take 0.72 seconds here, and 1.22 with the other pauses.
        co_yield kBetweenHits;
    }
    co_yield kAfterLastHit;
    // Released a frame before the routine ends.
    claim.Release();
    co_yield NextFrame{};
}

} // namespace lorimel
