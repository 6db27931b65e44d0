/*
 * Gives bombs their shared means of finding cells, hitting them, paying coins and sorting sprites.
 * Cells are looked up by position and dropped when they are missing or inactive, so callers may
 * pass positions off the board. Hits and payments run under `GuardDestroying`, so a failure in one
 * does not cut short the explosion that asked for it.
 */
#include "match/pieces/bombs/BombChip.h"

#include "framework/events/EventBusManager.h"
#include "match/board/Slot.h"
#include "match/flow/LevelHelper.h"
#include "match/pieces/GuardDestroying.h"
#include "match/session/SessionInfo.h"
#include "match/session/tap/MatchClickRule.h"

namespace lorimel {
namespace {

// Gives an empty handle both for a position without a slot and for a slot that is not active.
Handle<Slot> ActiveSlotAt(int2 position)
{
    const Handle<Slot> cell = Slot::HasSlot(position);
    return cell && cell->isActiveSlot ? cell : Handle<Slot>{};
}

} // namespace

void BombChip::Blast(int2 cell, const Handle<ILiveContent>& from)
{
    if (const Handle<Slot> target = ActiveSlotAt(cell))
        GuardDestroying([&] { target->HitAndScore(HitReason::BombExplosion, from); });
}

void BombChip::Explode()
{
    slot->HitAndScore();
}

// The result may be shorter than `sides`, so an index in it does not tell the direction. At
// distance 2, Right from column 3 looks at column 5 and ignores column 4.
std::vector<Handle<Slot>> BombChip::CellsAround(std::span<const Side> sides, int distance) const
{
    std::vector<Handle<Slot>> cells;
    for (const Side side : sides) {
        if (const Handle<Slot> cell = ActiveSlotAt(slot->position + ToInt2(side) * distance))
            cells.push_back(cell);
    }
    return cells;
}

void BombChip::PayBonus(int coins)
{
    GuardDestroying([coins] {
        if (SessionInfo::current->rule->GetMode() != PlayingMode::Bonus)
            return;
        // Added before the event fires, so that listeners read the new total.
        LevelHelper::Instance().LevelClearReward += coins;
        EventBusManager::Fire(EventManagerType::LevelBonusStep);
    });
}

// With step 0 all sprites share the row's base order; with step 1 three sprites get base, base + 1
// and base + 2. Inactive ones are included, so they are already sorted when they are switched on.
void BombChip::OrderSprites(int row, int step) const
{
    int order = row * Slot::kOrdersPerRow;
    for (const Handle<SpriteRenderer>& sprite :
         Owner().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        sprite->SetSortingLayer(SortingLayer::Chips);
        sprite->SetSortingOrder(order);
        order += step;
    }
}

bool TapRuleExclusive::IsCompatibleWith(const Handle<LevelRule>& rule) const
{
    return rule.Is<MatchClickRule>();
}

} // namespace lorimel
