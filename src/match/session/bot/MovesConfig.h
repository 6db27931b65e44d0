#pragma once

#include "framework/singleton/CommonSingleton.h"

namespace lorimel {

/// The simulator's switches, and the weights by which moves are scored. In the game it is off and they are all 0.
struct MovesConfig : CommonSingleton<MovesConfig> {
    /// The `simType` that takes the best move; any other takes a random one.
    static constexpr int kBestMove = 1;

    /// Levels play and restart by themselves.
    bool isSimulator = false;
    float stepInterval = 0;
    int simType = 0;

    /// For a group that makes that power-up.
    float CreateDisco = 0;
    float CreateBomb = 0;
    float CreateRocket = 0;
    /// For bombs that touch, and for a power-up that will appear beside a bomb.
    float CreateCombination = 0;
    float CreateMaybeCombination = 0;

    /// For each cell of a move, and each obstacle beside it.
    float destoryTile = 0;
    /// For each cell that a goal wants cleared; `endStepWeight` is added in a level's last moves.
    float destoryTarget = 0;
    float endStepWeight = 0;

    /// For each bomb of a move that starts from that kind.
    float destoryDisco = 0;
    float destoryBomb = 0;
    float destoryRocket = 0;
};

} // namespace lorimel
