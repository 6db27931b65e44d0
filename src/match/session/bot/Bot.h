#pragma once

#include "engine/object/Handle.h"

#include <functional>

namespace lorimel {

class Slot;

/// A player for tools and tests. It plays for the goals, uses no boosters, and moves only on a board at rest.
class Bot {
public:
    using Allowed = std::function<bool(const Slot&)>;

    /// Puts its weights into MovesConfig.
    Bot();

    /// Call once a frame. True when it is the player's turn and nothing has stirred for a few frames.
    bool WatchBoard();

    /// The cell of the best move, else any that takes a tap; empty when there is none.
    Handle<Slot> ChooseCell(const Allowed& allowed = {}) const;

    /// Whether nothing on the board is falling, dying or about to be generated in this frame.
    static bool IsBoardAtRest();
    static bool IsPlayersTurn();

private:
    int quietFrames_ = 0;
};

} // namespace lorimel
