#pragma once

#include "framework/singleton/CommonSingleton.h"

namespace lorimel {

/// The scratch record of the level being played.
// TODO(LevelHelper): the rest of it.
class LevelHelper final : public CommonSingleton<LevelHelper> {
public:
    /// The player watched a video for this level, and is spared the interstitial after it.
    bool watchVideoRewardStep = false;
};

} // namespace lorimel
