#pragma once

#include "match/flow/boosters/BarBooster.h"

namespace lorimel {

/// Drops through the chosen cell's column, and hits each of its cells once, from the top down.
class Anchor final : public BarBooster {
public:
    Anchor() : BarBooster{GoodId::Rake, kAnchorLevel} {}

private:
    Routine Act() override;
};

} // namespace lorimel
