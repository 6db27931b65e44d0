#pragma once

#include "match/board/content/ISlotModifier.h"
#include "match/pieces/obstacles/Peelable.h"
#include "match/pieces/obstacles/covers/OwnGoalOnly.h"

namespace lorimel {

/// A pane over a cell. It loses a layer whenever the cell is hit with no cage or block on it.
class Glass final : public ISlotModifier, public Peelable, public OwnGoalOnly {
    LORIMEL_DESCRIBE(Glass, ISlotModifier, layerObjects_)

public:
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    void OnChangeLayer(int layer) override;
    int DestroyLayerReward() const override { return 0; }
    Routine Destroying() override;
};

} // namespace lorimel
