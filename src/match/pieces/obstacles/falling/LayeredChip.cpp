/*
 * Listens for matches beside the chip and lets one in a move hit its cell, until OnMoveEnded
 * resets the gate.
 */
#include "match/pieces/obstacles/falling/LayeredChip.h"

#include "match/board/Slot.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

void LayeredChip::Initialize()
{
    IChip::Initialize();
    ListenForAdjacentMatches(*this, WhenCaged::Listen, [this](ISlotContent&) {
        if (matches_.Admit())
            slot->HitAndScore();
    });
}

} // namespace lorimel
