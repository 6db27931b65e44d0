/*
 * Plays adverts through the mediation against simulated networks and checks rewards, reloads, the
 * order of play and the reported events. The parameterised suites put one network at a time
 * through the same steps, while the later fixtures configure several together. Plugins() decides
 * which networks and placements exist, and AdExchange whether they fill or show. Loading takes
 * simulated time, so a step usually begins with a Wait; the buffer counts, the exchange's history
 * and the event queue then tell what happened.
 */
#include "AdsTest.h"
#include "ads/mediation/Waterfall.h"
#include "analytics/BIManager.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Button.h"
#include "framework/shell/GameBase.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"

namespace lorimel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The mediation's events waiting to be sent, one line each: stage, network, type, floor and place.
std::vector<std::string> QueuedAdEvents()
{
    std::vector<std::string> lines;
    for (const auto& queued : BIManager::Instance().EventQueue()) {
        if (queued->payload_type() != "BiEventCommon")
            continue;
        const auto payload = proto::Parse<proto::BiEventCommon>(queued->payload()).value();
        // BiEventCommon carries other events too, errors among them, so the type name alone does
        // not single out the adverts.
        if (!payload.has_ad_event())
            continue;
        const auto& advert = payload.ad_event();
        lines.push_back(fmt::format("{} {} {} {} {}", proto::BiEventCommon::AdEventType_Name(advert.ad_event_type()),
                                    advert.partner(), advert.ad_unit_type(), advert.predicted_ecpm(), advert.place()));
    }
    return lines;
}

/// Long enough for any network to load again.
constexpr float kReloadSeconds = 100;

class EachNetwork : public AdsTest, public testing::WithParamInterface<std::string> {
protected:
    Json Plugins() const override { return {{GetParam(), Network(1, {{"a", "2"}, {"b", "1"}})}}; }
};

// Four rounds on one network: watched to the end, closed early, failing to show, watched again.
// The reward count goes 1, 1, 1, 2, and the buffer check at the start of each round proves that
// the outcome before it did not stop the next load.
TEST_P(EachNetwork, PaysOnlyForAWholeVideoAndAlwaysLoadsTheNext)
{
    int rewards = 0;
    const auto play = [&] {
        Wait(kReloadSeconds);
        // A failed ASSERT leaves only this lambda and not the test, so later checks still run and
        // may fail as well.
        ASSERT_EQ(Mediation().RewardBufferCount(), 1);
        Mediation().PlayReward([&] { ++rewards; });
        RunFrames(3);
    };

    play();
    // The game's time stands still while the video is on; closing it early must bring the scale
    // back to 1.
    EXPECT_EQ(Time::Scale(), 0);
    WatchToTheEnd();
    EXPECT_EQ(rewards, 1);

    play();
    Scene::Find("SimulatedStage")->Require<Button>("Canvas/Advert/CloseButton")->onClick.Raise();
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);

    // This supply does not keep an advert from being buffered, as play() checks before it asks for
    // the showing; only the showing goes wrong.
    AdExchange::SetSupply(Supply::FailingShow);
    play();
    AdExchange::SetSupply(Supply::Fill);
    WatchToTheEnd();
    EXPECT_EQ(rewards, 1);

    play();
    WatchToTheEnd();
    EXPECT_EQ(rewards, 2);
}

// The callback must come exactly once a round. Without it after a failed showing, a caller that
// goes on from there would be stuck. The last round follows the failure, to see that the network
// still loads and shows.
TEST_P(EachNetwork, EndsAnInterstitialWhetherItShowsOrFails)
{
    int ends = 0;
    for (const Supply supply : {Supply::Fill, Supply::FailingShow, Supply::Fill}) {
        Wait(kReloadSeconds);
        ASSERT_EQ(Mediation().InterstitialBufferCount(), 1);
        // Changed only once the buffer is known to hold an advert, so that the failure falls on
        // the showing and not on the load.
        AdExchange::SetSupply(supply);
        const int before = ends;
        Mediation().PlayInterstitial([&] { ++ends; });
        WatchToTheEnd();
        EXPECT_EQ(ends, before + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Adverts, EachNetwork,
                         testing::Values("Admob", "AudienceNetWork", "IronSource", "EngineAds", "AppLovin"),
                         [](const auto& info) { return info.param; });

/// A network whose loaded video is gone by the time the mediation asks for it.
struct Spoilt {
    std::string network;
    std::function<void()> spoil;
    // Lets the network load again. It does nothing for AppLovin, where just the one loaded video
    // was removed and the supply was left alone.
    std::function<void()> mend;
};

class SpoiltNetwork : public AdsTest, public testing::WithParamInterface<Spoilt> {
protected:
    // One placement only, so no other can stand in for the one that failed.
    Json Plugins() const override { return {{GetParam().network, Network(1, {{"a", "2"}})}}; }
};

TEST_P(SpoiltNetwork, LoadsAnotherVideoAfterOneThatCouldNotBeShown)
{
    Wait(kReloadSeconds);
    ASSERT_EQ(Mediation().RewardBufferCount(), 1);
    GetParam().spoil();
    int rewards = 0;
    Mediation().PlayReward([&] { ++rewards; });
    RunFrames(3);
    // The failed attempt must also take the advert out of the buffer; a stale entry would pass for
    // a newly loaded one in the check after the wait.
    EXPECT_EQ(Mediation().RewardBufferCount(), 0);
    GetParam().mend();

    Wait(kReloadSeconds);
    ASSERT_EQ(Mediation().RewardBufferCount(), 1) << "the network has gone quiet";
    Mediation().PlayReward([&] { ++rewards; });
    WatchToTheEnd();
    // Covers both attempts: 1 means that the second video paid and the vanished one did not.
    EXPECT_EQ(rewards, 1);
}

INSTANTIATE_TEST_SUITE_P(Adverts, SpoiltNetwork,
                         testing::Values(Spoilt{"AppLovin", [] { AdExchange::Unload({"AppLovin", "a", true}); }, [] {}},
                                         Spoilt{"EngineAds",
                                                [] { AdExchange::SetSupply(AdExchange::Supply::NoFill, "EngineAds"); },
                                                [] { AdExchange::SetSupply(AdExchange::Supply::Fill, "EngineAds"); }}),
                         [](const auto& info) { return info.param.network; });

struct Descent {
    std::string network;
    /// What it tries while nothing fills, and in how many seconds.
    std::vector<std::string> loads;
    // Long enough for the listed loads and too short for another, since the history is compared
    // exactly.
    float seconds;
};

class WithoutFill : public AdsTest, public testing::WithParamInterface<Descent> {
protected:
    Json Plugins() const override
    {
        // The listing order differs from the floor order, which tells the networks apart. Most are
        // expected to start with high at 2, go on to middle at 1.5 and end with low, whose floor
        // is not a number; AppLovin's expected loads follow the listing.
        Json network = Network(1, {{"low", "no number"}, {"high", "2"}, {"middle", "1.5"}});
        // Without interstitials the history holds rewarded loads only; otherwise entries such as
        // "load lowi" would mix in.
        network.erase("AndroidInterstitialPlacementsWithEcpmFloor");
        return {{GetParam().network, network}};
    }

    void BeforeBoot() override
    {
        AdsTest::BeforeBoot();
        // Set before the boot, so that the very first load already finds nothing.
        AdExchange::SetSupply(Supply::NoFill);
    }
};

// For Admob the history runs: load high, middle, low and low again while nothing fills; nothing at
// all while offline; then load low, a showing, and load high. The last placement is repeated until
// it fills, and the network keeps its position over the time offline.
TEST_P(WithoutFill, ANetworkStepsDownItsPlacementsAndWaitsWhileOffline)
{
    std::vector<std::string> expected;
    for (const std::string& placement : GetParam().loads)
        expected.push_back("load " + placement);
    Wait(GetParam().seconds);
    // Taking the history also empties it, so each later check sees only what came after this one.
    EXPECT_THAT(AdExchange::TakeHistory(GetParam().network), ElementsAreArray(expected));
    EXPECT_FALSE(Mediation().IsRewardReady());

    Reachability::Assume(false);
    // Adverts would fill again from here on, so only the lost connection can explain the silence.
    AdExchange::SetSupply(Supply::Fill);
    Wait(kReloadSeconds);
    EXPECT_THAT(AdExchange::TakeHistory(GetParam().network), testing::IsEmpty());

    Reachability::Assume(true);
    Wait(kReloadSeconds);
    Mediation().PlayReward({});
    WatchToTheEnd();
    Wait(kReloadSeconds);
    const std::vector<std::string> afterwards = AdExchange::TakeHistory(GetParam().network);
    // The load that fills at last, its showing, and the load that follows.
    ASSERT_EQ(afterwards.size(), 3u);
    EXPECT_EQ(afterwards.front(), expected.back());
    EXPECT_EQ(afterwards.back(), expected.front()) << "a success goes back to the top";
}

INSTANTIATE_TEST_SUITE_P(Adverts, WithoutFill,
                         testing::Values(Descent{"Admob", {"high", "middle", "low", "low"}, 70},
                                         Descent{"AudienceNetWork", {"high", "middle", "low", "low"}, 50},
                                         Descent{"IronSource", {"high", "middle", "low", "low"}, 100},
                                         Descent{"AppLovin", {"low", "high", "middle", "middle"}, 145}),
                         [](const auto& info) { return info.param.network; });

/// A network that names one placement for both types, at two floors.
class SharedPlacement : public AdsTest, public testing::WithParamInterface<std::pair<std::string, float>> {
protected:
    Json Plugins() const override
    {
        return {{GetParam().first,
                 {{"adsWeight", 1},
                  {"interstitialWeight", 1},
                  {"AndroidRewardedPlacementsWithEcpmFloor", {{{"key", "both"}, {"value", "3"}}}},
                  {"AndroidInterstitialPlacementsWithEcpmFloor", {{{"key", "both"}, {"value", "1"}}}}}}};
    }
};

// There is one floor for each placement id, so the type registered second overwrites the first: 3
// where the rewarded video comes last, 1 where the interstitial does.
TEST_P(SharedPlacement, TheFloorOfTheTypeTakenOnLastHolds)
{
    Wait(1);
    EXPECT_EQ(AdsPlacementEcpmMap::Instance().GetEcpmFloor("both"), GetParam().second);
}

// AdMob takes on its interstitials first, the others their rewarded videos.
INSTANTIATE_TEST_SUITE_P(Adverts, SharedPlacement,
                         testing::Values(std::pair{"Admob", 3.0f}, std::pair{"AudienceNetWork", 1.0f},
                                         std::pair{"IronSource", 1.0f}),
                         [](const auto& info) { return info.param.first; });

class AllNetworks : public AdsTest {
protected:
    // Audience Network and Admob share the floor of 2, so the weight has to decide between them,
    // while IronSource outweighs both at a lower floor. AppLovin has the highest floor but a
    // weight of 0.
    Json Plugins() const override
    {
        return {{"Admob", Network(1, {{"admob", "2"}})},
                {"AudienceNetWork", Network(4, {{"audience", "2"}})},
                {"IronSource", Network(9, {{"iron", "1.5"}})},
                {"EngineAds", Network(9, {})},
                {"AppLovin", Network(0, {{"zone", "99"}})}};
    }
};

TEST_F(AllNetworks, PlayByFloorThenWeight)
{
    EXPECT_THAT(Mediation().RewardVideoStatus(), testing::HasSubstr("EngineAds")) << "it was ready at the preload";
    Wait(35);
    // Each line gives network, floor and weight. At floor 2, weight 4 goes before weight 1, and a
    // weight of 9 does not lift IronSource's 1.5 above them. EngineAds, without placements, reads
    // 0 for both, and AppLovin with its weight of 0 is left out.
    EXPECT_EQ(Mediation().RewardVideoStatus(),
              "AudienceNetWork | 2 | 4\nAdmob | 2 | 1\nIronSource | 1.5 | 9\nEngineAds | 0 | 0\n");

    // Offline, the request uses up nothing and all four adverts stay buffered. Online, the network
    // on the first line plays, which leaves three.
    Reachability::Assume(false);
    Mediation().PlayReward({});
    EXPECT_EQ(Mediation().RewardBufferCount(), 4);

    Reachability::Assume(true);
    Mediation().PlayReward({});
    EXPECT_THAT(AdExchange::TakeHistory("AudienceNetWork"), testing::Contains("show audience"));
    EXPECT_EQ(Mediation().RewardBufferCount(), 3);
}

TEST_F(AllNetworks, ReportEachFillAndShowingWithTheNetworkTypeFloorAndFixedPlace)
{
    Wait(35);
    Mediation().PlayReward({});
    WatchToTheEnd();
    Mediation().PlayInterstitial({});
    WatchToTheEnd();

    std::vector<std::string> fills;
    std::vector<std::string> showings;
    // Whatever is not a fill lands in showings, where the exact match rejects an unexpected stage.
    // Fills are compared as a superset, since networks load again during the waits and the list
    // names only some of them.
    for (const std::string& line : QueuedAdEvents())
        (line.starts_with("AD_EVENT_TYPE_FILL") ? fills : showings).push_back(line);
    EXPECT_THAT(fills, testing::IsSupersetOf({
                           "AD_EVENT_TYPE_FILL Admob RewardVideo 2 TODO",
                           "AD_EVENT_TYPE_FILL Admob Interstitial 2 TODO",
                           "AD_EVENT_TYPE_FILL AudienceNetWork RewardVideo 2 TODO",
                           "AD_EVENT_TYPE_FILL IronSource Interstitial 1.5 TODO",
                           "AD_EVENT_TYPE_FILL EngineAds RewardVideo 0 TODO",
                       }));
    // Audience Network tells the end of an interstitial only.
    EXPECT_THAT(showings, ElementsAre("AD_EVENT_TYPE_PLAY_START AudienceNetWork RewardVideo 2 TODO",
                                      "AD_EVENT_TYPE_PLAY_START AudienceNetWork Interstitial 2 TODO",
                                      "AD_EVENT_TYPE_PLAY_FINISH AudienceNetWork Interstitial 2 TODO"));
}

/// The objects that the providers keep in the scene: one for each of several services, and one for each of Audience
/// Network's placements, shared by the two types of a placement that both name.
class LastingObjects : public AdsTest {
protected:
    Json Plugins() const override
    {
        Json audience = Network(1, {{"high", "3"}, {"low", "1"}});
        // The list already holds "highi" and "lowi". Adding a plain "high" gives one id that both
        // types use, with floor 3 for the rewarded video and 2 for the interstitial.
        audience["AndroidInterstitialPlacementsWithEcpmFloor"].push_back({{"key", "high"}, {"value", "2"}});
        return {{"AudienceNetWork", audience},
                {"IronSource", Network(1, {{"iron", "1"}})},
                {"AppLovin", Network(1, {{"zone", "1"}})},
                {"FireBase", Json::object()},
                {"Adjust", {{"appToken", "test"}}}};
    }

    // Looks at the roots of the scene only, so an object placed under another would not be
    // counted.
    static int Count(std::string_view name)
    {
        return static_cast<int>(
            std::ranges::count_if(Scene::Roots(), [&](const SceneObject* root) { return root->Name() == name; }));
    }
};

TEST_F(LastingObjects, EachIsMadeOnceAndOutlastsSceneLoadsAndRenewedAdverts)
{
    const char* const kNames[] = {
        "AudienceRewardAd-high", // also the interstitial's, since the rewarded video came first
        "AudienceRewardAd-low",
        "AudienceInterstitialAd-highi",
        "AudienceInterstitialAd-lowi",
        "IronSourceEvents",
        "AppLovinListener",
        "CrashlyticsInitializer",
        "Adjust",
    };
    // Exactly one is required: 0 would mean an object lost with its scene, and 2 an object made
    // again for a new advert.
    const auto expectEachOnce = [&] {
        for (const char* name : kNames)
            EXPECT_EQ(Count(name), 1) << name;
        EXPECT_EQ(Count("AudienceInterstitialAd-high"), 0);
    };
    expectEachOnce();

    // Every failed load and every close gives a placement a new advert, but it keeps its object.
    AdExchange::SetSupply(Supply::NoFill);
    // The first wait lets loads fail, and the second lets an advert load for the showing below.
    Wait(45);
    AdExchange::SetSupply(Supply::Fill);
    Wait(45);
    Mediation().PlayReward({});
    WatchToTheEnd();
    GameBase::Instance().SwitchScene(GameBase::Scenes::Home, false);
    RunSeconds(2);
    expectEachOnce();
}

} // namespace
} // namespace lorimel
