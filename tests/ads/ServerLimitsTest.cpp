/*
 * Has the server answer with advert settings of which one entry is incomplete, and checks that the
 * others still take effect. UpdateAdConfigs brings the limits into AubrellAdConfig, and the
 * network weights to where a newly built AdConfig reads them. The failure itself shows up as a
 * single exception in the event queue.
 */
#include "ads/AubrellAdConfig.h"
#include "ads/mediation/AdConfig.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "analytics/BIManager.h"
#include "gamedata/family/AubrellCommon.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "support/OnlineTest.h"

namespace lorimel {
namespace {

using ServerAdvertLimits = OnlineTest;

/// The exceptions waiting to be reported, by message.
std::vector<std::string> QueuedExceptions()
{
    std::vector<std::string> messages;
    for (const auto& queued : BIManager::Instance().EventQueue()) {
        if (queued->payload_type() != "BiEventCommon")
            continue;
        const auto payload = proto::Parse<proto::BiEventCommon>(queued->payload()).value();
        if (payload.has_error_event() && payload.error_event().log_type() == "Exception")
            messages.push_back(payload.error_event().errmsg());
    }
    return messages;
}

TEST_F(ServerAdvertLimits, AnIncompleteEntrySpoilsNothingElse)
{
    // The options are changed while the server is down, so that it starts with the new reply.
    StopServer();
    serverOptions.clientConfig = R"({
        "ad/interstitial": {"background_time_length": 1, "CD": 2},
        "ad/reward_video": {"limit_per_day": 7, "show_ad_min_energy": 0, "one_video_add_energy_count": 2,
            "shop_reward_coins_account": 0, "shop_reward_coins_max": 0, "unlock_level": 0,
            "success_reward_coins_account": 0, "success_reward_coins_max": 0, "reward_match_moves_account": 0,
            "reward_match_moves_max": 0, "reward_match_fail_moves_account": 4, "reward_match_fail_moves_max": 0},
        "ad/global": {"AppLovin": 7, "Admob": 0}})";
    StartServer();
    // Leaves no network configured, so the weights checked below can come only from the reply.
    PluginsInfoManager::Instance().m_ConfigInfo.emplace();

    bool answered = false;
    AubrellCommon::Instance().UpdateAdConfigs([&] { answered = true; });
    RunUntil([&] { return answered; });

    const AubrellAdConfig& limits = AubrellAdConfig::Instance();
    // The reply did give 1, but its entry lacks other members, so it is dropped whole and the
    // default stays.
    EXPECT_EQ(limits.m_InterstitialConfig.background_time_length, InterstitialAdConfig{}.background_time_length);
    EXPECT_EQ(limits.m_RewardConfig.limit_per_day, 7);
    // Sent as "reward_match_fail_moves_account". It is the only 4 in the reply, so a mix-up with
    // the similar "reward_match_moves_account", sent as 0, would show.
    EXPECT_EQ(limits.m_RewardConfig.failrewardmatchmoves_account, 4);

    const AdConfig atNextStart;
    // Admob was sent with weight 0 and is not kept, which leaves AppLovin alone.
    EXPECT_EQ(atNextStart.GetAdWeight().size(), 1u);
    EXPECT_EQ(atNextStart.GetAdWeightByPluginName("AppLovin"), 7);

    EXPECT_EQ(QueuedExceptions().size(), 1u) << "the spoiled entry is reported, as any failure in a reply is";
}

} // namespace
} // namespace lorimel
