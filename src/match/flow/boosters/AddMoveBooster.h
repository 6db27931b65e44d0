#pragma once

#include "match/board/content/IChip.h"
#include "match/flow/boosters/IBooster.h"

namespace lorimel {

/// Adds moves, quickly one after the other, and may then put bombs on the board.
class AddMoveBooster final : public ISingleUseBooster {
    LORIMEL_DESCRIBE(AddMoveBooster, IBooster, movesCount, bombReference)

public:
    /// Queues the play-on booster in the running session, with that many moves.
    static void Queue(int moves);

    Routine Logic() override;

    int movesCount = 5;
    /// The bombs' templates.
    std::vector<Handle<IChip>> bombReference;
};

} // namespace lorimel
