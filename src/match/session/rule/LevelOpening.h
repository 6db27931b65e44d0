#pragma once

#include "engine/routine/Routine.h"

namespace lorimel {

/// What happens to the current session before the player's first turn.
class LevelOpening {
public:
    /// Builds the board behind the panel of the goals, and waits for that to close.
    static Routine BuildBoard();

    /// Takes the life and the streak that are at stake, queues the boosters that the level starts with, and starts the
    /// refill.
    static Routine BeginAttempt();

private:
    /// Loads the common effects, so that their first use does not stall a frame.
    static void PreloadAsset();

    /// Pays for the boosters chosen on the start panel, and queues them.
    static void GenerateBoosters();
    /// Queues the extra moves that a video has earned.
    static void handlerAdLogic(bool isWatchVideo);
};

} // namespace lorimel
