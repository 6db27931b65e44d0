#pragma once

#include "match/pieces/bombs/BombChip.h"

namespace lorimel {

/// The area bomb: it blasts its eight neighbours, and the four cells two straight steps away.
class GrayBomb final : public BombChip, public TapRuleExclusive, public ISortingLayer {
public:
    /// Without its own cell.
    std::vector<Handle<Slot>> GetExplodeScope() override;
    Routine Destroying() override;
    void sortingLayer(int row) override;
};

} // namespace lorimel
