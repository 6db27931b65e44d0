/// What a tap on a cell would take along. Nothing here changes the board.
#pragma once

#include "match/board/Slot.h"

#include <algorithm>
#include <vector>

namespace lorimel {

/// Cells in the order in which they were reached, the tapped one first.
using SlotGroup = std::vector<Handle<Slot>>;

/// Adds `from`, and depth first whatever `joins(cell, neighbour)` lets in through the four straight sides.
template <class Joins>
void FloodFill(SlotGroup& group, const Handle<Slot>& from, const Joins& joins)
{
    group.push_back(from);
    for (const Side side : kStraightSides) {
        const Handle<Slot> near = from->Near(side);
        if (near && near->isActiveSlot && joins(*from, *near) && std::ranges::find(group, near) == group.end())
            FloodFill(group, near, joins);
    }
}

/// The groups that `matcher` gives for the active cells, each once, from `leastCells` up.
std::vector<SlotGroup> FindGroups(SlotGroup (*matcher)(const Handle<Slot>&), std::size_t leastCells);

/// Whether the cell's top piece is a chip that is dying, or being gathered.
bool IsLeaving(const Slot& slot);
/// Whether its top piece is a bomb.
bool ShowsBomb(const Slot& slot);
/// Whether some cell's top piece is a falling chip.
bool AreaIsFalling(const SlotGroup& area);

/// The touching cells of one colour. A cover keeps a chip from joining a group, but not from starting one.
SlotGroup Matcher(const Handle<Slot>& first);
/// The touching bombs, of whatever kinds.
SlotGroup MatcherBomb(const Handle<Slot>& first);

/// Every group of two or more that starts from a plain chip.
std::vector<SlotGroup> FindMoves();

/// Whether a tap on the cell would spend a move, if it were the player's turn.
bool AcceptsTap(const Handle<Slot>& slot);

/// Whether there will be something to tap once the pieces have come to rest.
bool HasTappablePair();
bool HasTappableBomb();

} // namespace lorimel
