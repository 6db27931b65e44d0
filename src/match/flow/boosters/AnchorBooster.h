#pragma once

#include "match/flow/boosters/BarBooster.h"

namespace lorimel {

/// Drops through the chosen cell's column, and hits each of its cells once, from the top down.
class AnchorBooster final : public BarBooster {
public:
    AnchorBooster() : BarBooster{GoodId::Rake, kAnchorLevel} {}

private:
    Routine Act() override;
};

} // namespace lorimel
