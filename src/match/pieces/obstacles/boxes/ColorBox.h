#pragma once

#include "match/board/content/IBlock.h"
#include "match/pieces/obstacles/Peelable.h"

namespace lorimel {

/// A painted crate that loses a layer to every chip of its colour matched beside it, and to each blast. The colour is
/// its own affair: it gives none to its cell.
class ColorBox final : public IBlock, public Peelable {
    LORIMEL_DESCRIBE(ColorBox, IBlock, layerObjects_)

public:
    void Initialize() override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    bool CanItContainChip() const override { return false; }
    void OnChangeLayer(int layer) override;
    std::string GetGoalIconName(const std::string& name) const override;

private:
    ItemColor color_ = ItemColor::Blue;
};

} // namespace lorimel
