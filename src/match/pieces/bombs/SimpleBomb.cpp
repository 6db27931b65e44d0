/*
 * Blasts each cell around the bomb within one step, then ends a frame later.
 */
#include "match/pieces/bombs/SimpleBomb.h"

#include "match/board/Slot.h"

namespace lorimel {

Routine SimpleBomb::Destroying()
{
    PlayClip("Destroying");
    for (const Handle<Slot>& cell : CellsAround(kAllSides))
        Blast(cell->position, this);
    co_yield NextFrame{};
}

} // namespace lorimel
