/*
 * Turns plain chips into bombs for a raid, and can set such a bomb off after a short fuse.
 */
#include "match/pieces/bombs/ColorRaid.h"

#include "match/board/scene/FieldAssistant.h"

namespace lorimel {

bool ColorRaid::EmitBomb(const Handle<Slot>& cell, HitReason reason) const
{
    // The chip must also be the cell's current content; if something else is, the cell is left as
    // it was.
    if (!bombReference || !HasLiveChip(cell) || cell->GetCurrentContent() != cell->Chip() ||
        !cell->Chip().Is<IDefaultSlotContent>())
        return false;
    const Handle<ISlotContent> bomb = FieldAssistant::main->Add(bombReference, cell, color, reason);
    bomb->generateType = ISlotContent::GenerateType::Mix;
    --bomb->birthDate;
    return true;
}

Routine ColorRaid::EmitBomb_back(ColorRaid raid, Handle<Slot> cell)
{
    constexpr float kFuseSeconds = 0.3f;
    if (!raid.EmitBomb(cell, HitReason::Replace)) {
        cell->HitAndScore(HitReason::Matching);
        co_return;
    }
    // The bomb is followed by handle, not by cell: if it moves during the fuse, it is hit where it
    // then stands, and if it is gone or already going off, nothing happens.
    const Handle<IChip> bomb = cell->Chip();
    co_yield Seconds{kFuseSeconds};
    if (bomb && bomb->slot && !bomb->IsDestroying())
        bomb->slot->HitAndScore(HitReason::Matching);
}

} // namespace lorimel
