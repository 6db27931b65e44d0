#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/routine/Routine.h"
#include "sdk/core/Manager.h"

namespace lorimel {

/// When an interstitial may show. Times are seconds.
struct InterstitialAdConfig {
    /// From the end of one to the start of the next.
    int cd = 300;
    /// How long the game must have been in the background for one to greet the player.
    int background_time_length = 60;
    int limit_per_day = 999;
    int unlock_level = 8;

    /// Kept for the server's sake; the rules have only the one cool-down.
    int hometochapercd = 30;
    int chaptertohomecd = 30;
    int hometomatchcd = 0;
    int matchtohomecd = 0;
    int homecompletecd = 0;
};

/// When a rewarded video is offered, and what it pays.
struct RewardAdConfig {
    int limit_per_day = 999;
    /// The windows that offer a video test this themselves.
    int unlock_level = 8;
    int video_recover_energy_count = 1;
    int shoprewardcoins_account = 50;
    /// Extra moves before a level, and after a lost one.
    int rewardmatchmoves_account = 3;
    int failrewardmatchmoves_account = 3;

    /// Kept for the server's sake.
    int show_ad_min_energy = 0;
    int shoprewardcoins_max = 999;
    int successrewardcoins_account = 50;
    int successrewardcoins_max = 999;
    int rewardmatchmoves_max = 999;
    int failrewardmatchmoves_max = 999;
};

/// The advert limits: the defaults, then the tables' from the loading screen on, then the server's when they come.
class AubrellAdConfig final : public Manager<AubrellAdConfig> {
public:
    static constexpr int DefaultInterstitialKey = 1;
    static constexpr int DefaultRewardKey = 1;

    /// A step of the first loading screen.
    Routine GameStartLoad(float start, float end);

    /// A table without its row changes nothing, and neither does one that the server has overruled.
    void setTableConfig();

    /// These take the server's entry whole or not at all: they throw when a key is missing or no whole number.
    void UpdateInterstitialConfig(const Json& entry);
    void UpdateRewardConfig(const Json& entry);

    void DebugInterstial() const;
    void DebugReward() const;

    InterstitialAdConfig m_InterstitialConfig;
    RewardAdConfig m_RewardConfig;

private:
    bool interstitialFromServer_ = false;
    bool rewardFromServer_ = false;
};

} // namespace lorimel
