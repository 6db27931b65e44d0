#pragma once

#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace lorimel {

/// The obstacles' turn, which comes once for each move spent: a booster or a shuffle brings none.
class MoveReactions {
public:
    /// Takes up the reactions of the piece catalogue, once the board has been built.
    void Load();

    /// Readies them, and those that pieces gave the session, for the move that the player is about to make.
    void Arm();

    /// Runs each to its end within this frame, if that move has been spent.
    void RunIfDue();

private:
    using Reactor = std::function<Routine()>;

    std::vector<Reactor> reactions_;
    std::vector<Reactor> reactors_;
    /// The moves that are left once the awaited one has been spent.
    int eachMoveReaction_ = -1;
};

} // namespace lorimel
