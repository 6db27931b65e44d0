#pragma once

#include "match/flow/boosters/BarBooster.h"

namespace lorimel {

/// Fires along the chosen cell's row, and hits each of its cells once, from left to right.
class Cannon final : public BarBooster {
public:
    Cannon() : BarBooster{GoodId::Trolley, kCannonLevel} {}

private:
    Routine Act() override;
};

} // namespace lorimel
