/*
 * Collects candidate moves by flood-filling plain chips and gathering bombs, then wraps the
 * resulting groups in Move objects to be scored. Both choosers rate the board afresh on every
 * call, so nothing is remembered between calls and a move describes the board as it stood then.
 */
#include "match/session/bot/MovesFinder.h"

#include "engine/core/Random.h"
#include "match/board/content/IChipModifier.h"
#include "match/pieces/chips/SimpleChip.h"

namespace lorimel {
namespace {

bool ShowsPlainChip(const Slot& slot)
{
    return slot.GetCurrentContent().Is<SimpleChip>() && !IsLeaving(slot);
}

/// Narrower than a tap's group, which also takes in coloured blocks.
SlotGroup MatchPlainChips(const Handle<Slot>& first)
{
    SlotGroup group;
    if (ShowsPlainChip(*first)) {
        // The fill compares a cell with the neighbour it came from, and stops at leaving chips and
        // at chips that carry a modifier. An unsuitable first cell leaves the group empty.
        FloodFill(group, first, [](const Slot& from, const Slot& near) {
            return IsMatchWith(near.GetColor(), from.GetColor()) && ShowsPlainChip(near) &&
                   !near.Chip()->ChipModifier();
        });
    }
    return group;
}

} // namespace

std::vector<SlotGroup> MovesFinder::FindMoves()
{
    std::vector<SlotGroup> groups = FindGroups(MatchPlainChips, 2);
    std::ranges::move(FindGroups(MatcherBomb, 1), std::back_inserter(groups));
    return groups;
}

std::vector<Move> MovesFinder::RateMoves(bool endStep)
{
    std::vector<Move> moves;
    for (SlotGroup& group : FindMoves())
        moves.emplace_back(std::move(group), endStep);
    return moves;
}

std::optional<Move> MovesFinder::GetBestMove(bool endStep)
{
    const std::vector<Move> moves = RateMoves(endStep);
    if (moves.empty())
        return std::nullopt;
    // Dereferencing is valid because the empty list has returned already.
    return *std::ranges::max_element(moves, {}, &Move::potential);
}

std::optional<Move> MovesFinder::GetRandomMove()
{
    const std::vector<Move> moves = RateMoves(false);
    if (moves.empty())
        return std::nullopt;
    return moves[Random::Range(0, static_cast<int>(moves.size()))];
}

} // namespace lorimel
