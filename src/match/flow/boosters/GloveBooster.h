#pragma once

#include "match/flow/boosters/BarBooster.h"

namespace lorimel {

/// Flies from the bar to one cell, winds up, and punches it hard enough to shake the board.
class GloveBooster final : public BarBooster {
public:
    GloveBooster() : BarBooster{GoodId::Hammer, kGloveLevel} {}

private:
    bool IsTarget(const Slot& slot) const override;
    Routine Act() override;
};

} // namespace lorimel
