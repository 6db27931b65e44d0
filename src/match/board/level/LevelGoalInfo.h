#pragma once

#include "match/board/level/LevelParameter.h"

namespace lorimel {

/// A goal as the level's design has it.
struct LevelGoalInfo : Parameterized {
    std::string templateName;
    /// The element that it collects.
    int goalId = 0;
};

} // namespace lorimel
