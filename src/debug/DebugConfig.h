#pragma once

#include "framework/singleton/SceneSingleton.h"

namespace lorimel {

/// Switches for developers, set in the first scene.
class DebugConfig final : public SceneSingleton<DebugConfig> {
    LORIMEL_DESCRIBE(DebugConfig, Component, hideGuide, UnlockBoosters, TestLevel)

public:
    /// Leaves out the guides inside levels.
    bool hideGuide = false;
    bool UnlockBoosters = false;

    /// Fetches each level's design from the level server instead of the bundles.
    bool TestLevel = false;
};

} // namespace lorimel
