/*
 * Checks when the rules let an advert be shown, as opposed to whether a network has one ready. The
 * tests boot the game with one network, Admob at weight 5, and then change the limits or the
 * stored weights. Showings made through Rules() count towards the limits, so later steps depend on
 * earlier ones, and the clock is moved by hand where a cooldown or a day has to pass.
 */
#include "AdsTest.h"
#include "ads/AubrellAdConfig.h"
#include "ads/mediation/AdConfig.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "sdk/core/Utils.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"

namespace lorimel {
namespace {

constexpr double kDaySeconds = 24 * 60 * 60;

class AdvertRules : public AdsTest {
protected:
    Json Plugins() const override { return {{"Admob", Network(5, {{"a", "2"}, {"b", "1"}})}}; }

    static AubrellAdBase& Rules() { return *AubrellCommon::Instance().m_Ads; }
    static AubrellAdConfig& Limits() { return AubrellAdConfig::Instance(); }
};

TEST_F(AdvertRules, CapVideosByTheDay)
{
    Limits().m_RewardConfig.limit_per_day = 2;
    Wait(1);
    for (int video = 0; video < 2; ++video) {
        ASSERT_TRUE(Rules().ShouldShowRV(AubrellPos::BuyEnergy));
        Rules().TryShowRewardedVideo(AubrellPos::BuyEnergy, {});
        WatchToTheEnd();
    }
    // A video is still ready, so the refusal below comes from the day's cap of 2 and not from an
    // empty buffer.
    ASSERT_TRUE(Mediation().IsRewardReady());
    EXPECT_FALSE(Rules().ShouldShowRV(AubrellPos::BuyEnergy));
    TheClock().Advance(kDaySeconds);
    EXPECT_TRUE(Rules().ShouldShowRV(AubrellPos::BuyEnergy));
}

TEST_F(AdvertRules, HoldInterstitialsBack)
{
    InterstitialAdConfig& limits = Limits().m_InterstitialConfig;
    limits = {.cd = 300, .background_time_length = 60, .limit_per_day = 2};
    const int level = MUserInfoManager::Instance().GetLevel();
    auto& spent = StorageManager::Instance().GetStorage<StorageCommon>()->revenueUSDCents;
    Wait(1);

    const struct {
        int levelsShort;
        std::uint64_t cents;
        float absence;
        bool shown;
    } cases[] = {{1, 0, 60, false}, {0, 299, 60, false}, {0, 0, 59, false}, {0, 298, 60, true}};
    // The first three cases each break one limit: a level too low, 299 cents spent, 59 seconds
    // away instead of 60. The last sits just inside all of them, and its settings stay in force
    // for the steps after the loop.
    for (const auto& each : cases) {
        limits.unlock_level = level + each.levelsShort;
        spent = each.cents;
        EXPECT_EQ(Rules().ShouldShowInterstitial({AubrellPos::GameResumeFromBackground, {each.absence}}), each.shown)
            << "case " << &each - cases;
    }

    // The advances add up: refused after 290 seconds, allowed after 10 more, which makes the cd of
    // 300.
    const auto allowedAfter = [&](double seconds) {
        TheClock().Advance(seconds);
        return Rules().ShouldShowInterstitial(AubrellPos::ChapinFromMatch);
    };
    Rules().TryShowInterstitial(AubrellPos::ChapinFromMatch, {});
    WatchToTheEnd();
    EXPECT_FALSE(allowedAfter(290));
    EXPECT_TRUE(allowedAfter(10));

    Rules().TryShowInterstitial(AubrellPos::ChapinFromMatch, {});
    WatchToTheEnd();
    // The cd has passed again, but this was the second showing, so the limit of 2 holds until the
    // next day.
    EXPECT_FALSE(allowedAfter(300));
    EXPECT_TRUE(allowedAfter(kDaySeconds));
}

TEST_F(AdvertRules, PreferStoredWeightsUnlessUnreadable)
{
    // A readable text replaces the configured 5 even when it names no network, hence 0 for "{}". A
    // weight that is no number, or a text that is no JSON, leaves the 5 in place.
    const std::pair<const char*, int> cases[] = {
        {R"({"Admob":3,"AppLovin":0})", 3}, {"{}", 0}, {R"({"Admob":"many"})", 5}, {"no json", 5}};
    for (const auto& [stored, weight] : cases) {
        Utils::SaveToLocal(AdConfig::AD_GLOBAL_KEY, stored);
        const AdConfig config;
        EXPECT_EQ(config.GetAdWeightByPluginName("Admob"), weight) << stored;
        EXPECT_FALSE(config.GetAdWeight().contains("AppLovin"));
    }
}

} // namespace
} // namespace lorimel
