/*
 * Permutes chips over a fixed set of cells. The constructor collects both lists with each chip at
 * the index of its cell, Deal reassigns chips until the rule finds a move, and Snap or Glide comes
 * afterwards, because both read the result of the deal.
 */
#include "match/session/rule/BoardShuffle.h"

#include "analytics/BIMatchLevel.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/Slot.h"
#include "match/board/kit/Chance.h"
#include "match/board/scene/MoveAnimator.h"
#include "match/pieces/PieceRoles.h"
#include "match/session/LevelRule.h"

namespace lorimel {
namespace {

constexpr int kMostDeals = 100;
constexpr float kGlideSeconds = 0.5f;
constexpr MatchCue kShuffle = MatchCue::Named("BoardShuffle.Shuffle");

} // namespace

BoardShuffle::BoardShuffle()
{
    for (const auto& [position, cell] : Slot::allActive) {
        const Handle<IChip> chip = cell->GetCurrentContent().As<IChip>();
        // Only the cell that the chip names as its own lists it, so no chip is dealt twice.
        if (chip.Is<IShuffled>() && chip->slot == cell && IsPhysicalColor(cell->GetColor())) {
            cells_.push_back(cell);
            chips_.push_back(chip);
        }
    }
}

bool BoardShuffle::Deal(const LevelRule& rule)
{
    for (int deal = 0; deal < kMostDeals; ++deal) {
        // All chips leave before any is set, since the new cell of one may still hold another.
        for (const Handle<IChip>& chip : chips_)
            chip->ParentRemove();
        const std::vector<Handle<IChip>> dealt = Unsort(chips_);
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetChip(dealt[i]);
        if (rule.IsThereAnyMoves())
            return true;
    }
    return false;
}

void BoardShuffle::Snap() const
{
    for (const Handle<IChip>& chip : chips_)
        chip->Owner().SetLocalPosition(kZero);
}

Routine BoardShuffle::Glide() const
{
    kShuffle.PlaySound();
    for (const Handle<IChip>& chip : chips_)
        MoveAnimator::MoveObject(chip->OwnerHandle(), chip->slot->Owner().Position(), kGlideSeconds);
    // The wait equals the time given to the moves; the shuffle is counted after it.
    co_yield Seconds{kGlideSeconds};
    ++BIMatchLevel::Info.shuffleTime;
}

} // namespace lorimel
