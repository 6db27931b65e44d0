#pragma once

#include "match/board/Slot.h"

namespace lorimel {

/// What a colour bomb is about to do. It is worked out beforehand and holds neither of the bombs, because a mix runs
/// it for seconds after both have been killed.
struct ColorRaid {
    /// Whether the cell has a chip that is still worth aiming at.
    static bool HasLiveChip(const Handle<Slot>& cell) { return cell && cell->Chip() && !cell->Chip()->IsDestroying(); }

    /// Turns the cell's plain chip into a copy of the partner. False when there is no partner or no such chip.
    bool EmitBomb(const Handle<Slot>& cell, HitReason reason = HitReason::BombExplosion) const;

    /// The same, but sets the new bomb off a moment later; any other cell is hit at once.
    static Routine EmitBomb_back(ColorRaid raid, Handle<Slot> cell);

    ItemColor color = ItemColor::Unknown;
    /// The cell from which it starts.
    Handle<Slot> anchor;
    std::vector<Handle<Slot>> targets;
    /// The cells of the bombs that were mixed.
    std::vector<Handle<Slot>> combineSlots;
    /// The template of the partner; empty for a colour bomb on its own.
    Handle<IChip> bombReference;
};

} // namespace lorimel
