#pragma once

#include "match/flow/boosters/BarBooster.h"

namespace lorimel {

/// The powder keg: it hits the chosen cell, its eight neighbours, and the four cells two straight steps away.
class BombBooster final : public BarBooster {
public:
    BombBooster() : BarBooster{GoodId::TNT, kBombLevel} {}

private:
    Routine Act() override;
};

} // namespace lorimel
