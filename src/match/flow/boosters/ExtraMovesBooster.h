#pragma once

#include "match/flow/boosters/IBooster.h"

namespace lorimel {

/// Carries a number of moves, and does nothing on the board; AddMoveBooster is the one that grants them.
class ExtraMovesBooster final : public ISingleUseBooster {
    LORIMEL_DESCRIBE(ExtraMovesBooster, IBooster, movesCount)

public:
    Routine Logic() override { co_return; }

    int movesCount = 5;
};

} // namespace lorimel
