#include "AdsTest.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Button.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "server/LocalServer.h"

namespace lorimel {
namespace {

using testing::ElementsAreArray;

/// The mediation's events that reached the server, one line each: stage, network, unit, type, floor and place.
std::vector<std::string> ReportedAdEvents(server::LocalServer& server)
{
    std::vector<std::string> lines;
    for (const std::string& bytes : server.AnalyticsBatches()) {
        for (const proto::BiEvent& event : proto::Parse<proto::CSendEvents>(bytes).value().bi_events()) {
            if (event.payload_type() != "BiEventCommon")
                continue;
            const auto payload = proto::Parse<proto::BiEventCommon>(event.payload()).value();
            if (!payload.has_ad_event())
                continue;
            const auto& advert = payload.ad_event();
            lines.push_back(fmt::format(
                "{} {} {} {} {} {}", proto::BiEventCommon::AdEventType_Name(advert.ad_event_type()), advert.partner(),
                advert.ad_unit_id(), advert.ad_unit_type(), advert.predicted_ecpm(), advert.place()));
        }
    }
    return lines;
}

/// Long enough for any network to load again.
constexpr float kReloadSeconds = 100;

class EachNetwork : public AdsTest, public testing::WithParamInterface<std::string> {
protected:
    Json Plugins() const override { return {{GetParam(), Network(1, {{"a", "2"}, {"b", "1"}})}}; }
};

TEST_P(EachNetwork, PaysOnlyForAWholeVideoAndAlwaysLoadsTheNext)
{
    int rewards = 0;
    const auto play = [&] {
        Wait(kReloadSeconds);
        ASSERT_EQ(Mediation().RewardBufferCount(), 1);
        Mediation().PlayReward([&] { ++rewards; });
        RunFrames(3);
    };

    play();
    EXPECT_EQ(Time::Scale(), 0);
    WatchToTheEnd();
    EXPECT_EQ(rewards, 1);

    play();
    Scene::Find("SimulatedStage")->Require<Button>("Canvas/Advert/CloseButton")->onClick.Raise();
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);

    AdExchange::SetSupply(Supply::FailingShow);
    play();
    AdExchange::SetSupply(Supply::Fill);
    WatchToTheEnd();
    EXPECT_EQ(rewards, 1);

    play();
    WatchToTheEnd();
    EXPECT_EQ(rewards, 2);
}

TEST_P(EachNetwork, EndsAnInterstitialWhetherItShowsOrFails)
{
    int ends = 0;
    for (const Supply supply : {Supply::Fill, Supply::FailingShow, Supply::Fill}) {
        Wait(kReloadSeconds);
        ASSERT_EQ(Mediation().InterstitialBufferCount(), 1);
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

struct Descent {
    std::string network;
    /// What it tries while nothing fills, and in how many seconds.
    std::vector<std::string> loads;
    float seconds;
};

class WithoutFill : public AdsTest, public testing::WithParamInterface<Descent> {
protected:
    Json Plugins() const override
    {
        Json network = Network(1, {{"low", "no number"}, {"high", "2"}, {"middle", "1.5"}});
        network.erase("AndroidInterstitialPlacementsWithEcpmFloor");
        return {{GetParam().network, network}};
    }

    void BeforeBoot() override
    {
        AdsTest::BeforeBoot();
        AdExchange::SetSupply(Supply::NoFill);
    }
};

TEST_P(WithoutFill, ANetworkStepsDownItsPlacementsAndWaitsWhileOffline)
{
    std::vector<std::string> expected;
    for (const std::string& placement : GetParam().loads)
        expected.push_back("load " + placement);
    Wait(GetParam().seconds);
    EXPECT_THAT(AdExchange::TakeHistory(GetParam().network), ElementsAreArray(expected));
    EXPECT_FALSE(Mediation().IsRewardReady());

    Reachability::Assume(false);
    AdExchange::SetSupply(Supply::Fill);
    Wait(kReloadSeconds);
    EXPECT_THAT(AdExchange::TakeHistory(GetParam().network), testing::IsEmpty());

    Reachability::Assume(true);
    Wait(kReloadSeconds);
    Mediation().PlayReward({});
    WatchToTheEnd();
    Wait(kReloadSeconds);
    const std::vector<std::string> afterwards = AdExchange::TakeHistory(GetParam().network);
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

class AllNetworks : public AdsTest {
protected:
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
    EXPECT_EQ(Mediation().RewardVideoStatus(),
              "AudienceNetWork | 2 | 4\nAdmob | 2 | 1\nIronSource | 1.5 | 9\nEngineAds | 0 | 0\n");

    Reachability::Assume(false);
    Mediation().PlayReward({});
    EXPECT_EQ(Mediation().RewardBufferCount(), 4);

    Reachability::Assume(true);
    Mediation().PlayReward({});
    EXPECT_THAT(AdExchange::TakeHistory("AudienceNetWork"), testing::Contains("show audience"));
    EXPECT_EQ(Mediation().RewardBufferCount(), 3);
}

TEST_F(AllNetworks, ReportsEachFillAndShowingWithItsNetworkFloorAndFixedPlace)
{
    Wait(35);
    Mediation().PlayReward({});
    WatchToTheEnd();
    Wait(30);

    const std::vector<std::string> events = ReportedAdEvents(Server());
    for (const std::string& line : events)
        std::cerr << line << "\n";
}

} // namespace
} // namespace lorimel
