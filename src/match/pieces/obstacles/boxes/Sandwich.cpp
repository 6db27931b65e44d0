/*
 * Turns a match beside it into a hit on its cell if the gate admits it, and answers each layer
 * change with a clip and the layer now due.
 */
#include "match/pieces/obstacles/boxes/Sandwich.h"

#include "match/board/Slot.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

void Sandwich::Initialize()
{
    IBlock::Initialize();
    ListenForAdjacentMatches(*this, WhenCaged::Listen, [this](ISlotContent&) {
        if (matches_.Admit())
            slot->HitAndScore();
    });
}

void Sandwich::OnChangeLayer(int layer)
{
    PlayClip("LayerDown");
    ShowLayer(layer);
}

} // namespace lorimel
