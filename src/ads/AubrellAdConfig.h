#pragma once

#include "engine/routine/Routine.h"
#include "sdk/core/Manager.h"

namespace lorimel {

/// The limits and rewards of video adverts.
// TODO(RewardAdConfig): the remaining fields.
struct RewardAdConfig {
    int video_recover_energy_count = 1;
    int unlock_level = 8;
    int rewardmatchmoves_account = 3;
    int failrewardmatchmoves_account = 3;
};

/// The advert limits, from the tables and then from the server.
// TODO(AubrellAdConfig): the interstitial limits, and reading both.
class AubrellAdConfig final : public Manager<AubrellAdConfig> {
public:
    /// A step of the first loading screen.
    Routine GameStartLoad(float start, float end) { co_return; }

    RewardAdConfig m_RewardConfig;
};

} // namespace lorimel
