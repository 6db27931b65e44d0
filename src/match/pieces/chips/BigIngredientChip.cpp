/*
 * Adapts the ingredient's collector tests to a piece that is two cells wide.
 */
#include "match/pieces/chips/BigIngredientChip.h"

#include "match/board/Slot.h"

namespace lorimel {

bool BigIngredientChip::willBeCollected() const
{
    if (!slot || slot->Cage())
        return false;
    // Each half is traced down by itself, and both must end on collectors in one row. A missing
    // right neighbour gives an empty result, which fails the test before Y() is read.
    const Handle<Slot> left = NextSlot(slot);
    const Handle<Slot> right = NextSlot(slot->Near(Side::Right));
    return IsCollector(left) && IsCollector(right) && left->Y() == right->Y();
}

bool BigIngredientChip::IsOnCollector() const
{
    return slot && std::ranges::any_of(slot->Colonies(), IsCollector);
}

} // namespace lorimel
