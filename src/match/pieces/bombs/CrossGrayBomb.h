#pragma once

#include "match/pieces/bombs/BombChip.h"
#include "match/pieces/bombs/LineSweep.h"

namespace lorimel {

/// A colourless bomb that sweeps along lines. It holds all their cells until the last has been hit.
class CrossGrayBomb : public BombChip, public TapRuleExclusive {
    LORIMEL_DESCRIBE(CrossGrayBomb, BombChip, lines_)

public:
    const std::vector<Side>& Sides() const { return lines_.sides; }

    /// Its own cell comes first.
    std::vector<Handle<Slot>> GetExplodeScope() override;
    Routine Destroying() override;
    void OnCreateDestroyingEffect(const Handle<IEffect>& effect) override { lines_.Aim(effect); }

protected:
    LinePattern lines_;
};

} // namespace lorimel
