#pragma once

#include "match/board/content/IChip.h"
#include "match/pieces/obstacles/Peelable.h"
#include "match/pieces/reactions/OncePerMove.h"

namespace lorimel {

/// Its shell breaks at any match beside it, and what is inside takes that match's colour and yields to no other.
/// A blast takes either layer.
class Egg final : public IChip, public Peelable {
    LORIMEL_DESCRIBE(Egg, IChip, layerObjects_)

public:
    void Initialize() override;
    void OnSetup(const Handle<Slot>&) override { layer_ = kWholeLayers; }
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    void OnChangeLayer(int layer) override;
    void OnMoveEnded() { matches_.Reset(); }

private:
    static constexpr int kWholeLayers = 2;

    void OnAdjacentMatch(ItemColor matched);

    /// Unknown while the shell is whole.
    ItemColor eggColor_ = ItemColor::Unknown;
    OncePerMove matches_;
};

/// Arms again, for the next move, the eggs that lie on top of their cells; one under a cage or a block stays spent.
class EggReaction final : public Reaction {
public:
    Routine React() override;
};

} // namespace lorimel
