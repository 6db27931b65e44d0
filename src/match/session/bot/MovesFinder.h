#pragma once

#include "match/session/bot/Move.h"

#include <optional>

namespace lorimel {

/// Lists the moves of the board as it is now, and chooses among them. Each choice is empty when there is no move.
class MovesFinder {
public:
    /// The groups of plain chips, then those of bombs.
    static std::vector<SlotGroup> FindMoves();
    static std::vector<Move> RateMoves(bool endStep);

    /// The first of those that score highest.
    static std::optional<Move> GetBestMove(bool endStep);
    static std::optional<Move> GetRandomMove();
};

} // namespace lorimel
