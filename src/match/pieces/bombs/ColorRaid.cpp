#include "match/pieces/bombs/ColorRaid.h"

#include "match/board/scene/FieldAssistant.h"

namespace lorimel {

bool ColorRaid::EmitBomb(const Handle<Slot>& cell) const
{
    if (!bombReference || !HasLiveChip(cell) || cell->GetCurrentContent() != cell->Chip() ||
        !cell->Chip().Is<IDefaultSlotContent>())
        return false;
    const Handle<ISlotContent> bomb = FieldAssistant::main->Add(bombReference, cell, color, HitReason::BombExplosion);
    bomb->generateType = ISlotContent::GenerateType::Mix;
    --bomb->birthDate;
    return true;
}

} // namespace lorimel
