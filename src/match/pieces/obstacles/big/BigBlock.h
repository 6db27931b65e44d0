#pragma once

#include "match/board/content/IBlock.h"
#include "match/pieces/obstacles/Peelable.h"

namespace lorimel {

/// A layered block of two cells by two. A blast reaches it once for each of its cells.
class BigBlock : public IBlock, public Peelable, public IBigSize {
    LORIMEL_DESCRIBE(BigBlock, IBlock, layerObjects_)

public:
    /// Moves it from its top left cell to the middle of the four. An override calls this.
    void OnSetup(const Handle<Slot>& cell) override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent&) override { OnSetup(cell); }
    bool CanItContainChip() const override { return false; }

protected:
    static bool IsBlast(HitReason reason) { return reason == HitReason::Booster || reason == HitReason::BombExplosion; }
};

} // namespace lorimel
