#pragma once

#include "match/pieces/bombs/BombChip.h"
#include "match/pieces/bombs/LineSweep.h"
#include "match/pieces/color/PieceColors.h"

namespace lorimel {

/// A coloured line bomb that only a level can place. It is slower than a rocket, and holds no cells.
class CrossBomb final : public BombChip, public ColoredSetup {
    LORIMEL_DESCRIBE(CrossBomb, BombChip, lines_, animating_)

public:
    Routine Destroying() override;
    void OnCreateDestroyingEffect(const Handle<IEffect>& effect) override { lines_.Aim(effect); }

private:
    LinePattern lines_;
    /// Its clip "Destroying" may set this to hold the sweep back.
    bool animating_ = false;
};

} // namespace lorimel
