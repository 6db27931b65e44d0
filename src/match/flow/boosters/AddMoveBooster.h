#pragma once

#include "gamedata/inventory/GoodId.h"
#include "match/board/content/IChip.h"
#include "match/flow/boosters/IBooster.h"

namespace lorimel {

/// Adds moves, quickly one after the other, and may then put bombs on the board.
class AddMoveBooster final : public ISingleUseBooster {
    LORIMEL_DESCRIBE(AddMoveBooster, IBooster, movesCount, bombReference)

public:
    /// Queues the booster of those goods, the plain play-on unless said otherwise, in the running session, with that
    /// many moves. Those of 301 to 304 put bombs on the board once the moves are in.
    static void Queue(int moves, int goodsId = static_cast<int>(GoodId::PlayOn));

    Routine Logic() override;

    int movesCount = 5;
    /// The bombs' templates.
    std::vector<Handle<IChip>> bombReference;
};

} // namespace lorimel
