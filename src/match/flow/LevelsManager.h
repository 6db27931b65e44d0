#pragma once

#include "framework/singleton/BaseManager.h"

namespace lorimel {

/// Turns a level's number into its design, and starts it.
// TODO(LevelsManager): all of it.
class LevelsManager final : public BaseManager<LevelsManager> {
public:
    void loadLevel(int levelNumber) {}

    /// A number below 1 means the player's level.
    void StartLevel(int levelNumber) {}
};

} // namespace lorimel
