/*
 * Boots the whole game and drives it from outside, with pauses, scene switches, the back key,
 * version events and simulated time. The RunningGame fixture puts EagerAds into the game's advert
 * slot after the boot, so a test can tell from `shown` how often and for which placement an
 * interstitial was tried. The events queued in BIManager are a second witness, read through
 * ReportedInterstitials. Whatever the boot itself reads has to be set in BeforeBoot. The last test
 * needs no game and checks a table of quality levels.
 */
#include "analytics/BIManager.h"
#include "engine/host/Application.h"
#include "engine/http/Reachability.h"
#include "engine/object/Scene.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/PostProcessVolume.h"
#include "framework/render/CameraManager.h"
#include "framework/routines/TimeSheduler.h"
#include "framework/shell/GameBase.h"
#include "framework/shell/ModuleCaller.h"
#include "framework/states/StateInHome.h"
#include "framework/states/StateTinyGame.h"
#include "framework/systems/AudioSubSystem.h"
#include "framework/systems/BackEventManager.h"
#include "framework/systems/GamePauseManager.h"
#include "framework/systems/NetworkSubSystem.h"
#include "framework/systems/QualitySubSystem.h"
#include "framework/systems/StorageSubSystem.h"
#include "framework/util/ColorUtils.h"
#include "gamedata/constants/WordCommonConst.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/GoodId.h"
#include "home/progress/LevelManager.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "support/GameTest.h"
#include "support/Restorer.h"

namespace lorimel {

namespace {

/// Always has an interstitial, and notes each that it shows.
struct EagerAds final : AubrellAdBase {
    bool ShouldShowInterstitial(const AubrellPosData&) override { return true; }

    bool TryShowInterstitial(const AubrellPosData& pos, Callback) override
    {
        // Showing an advert takes the player out of the game, so it names the reason for the
        // coming pause. The next return is then put down to the advert and not to the player.
        GamePauseManager::Instance().RegisterPauseReason(GamePauseManager::PauseReasonMask::VideoAds);
        shown.push_back(pos);
        return true;
    }

    std::vector<AubrellPosData> shown;
};

/// The interstitials reported so far, by placement, oldest first.
std::vector<bi::MonetizationAdEventPlacement> ReportedInterstitials()
{
    std::vector<bi::MonetizationAdEventPlacement> placements;
    for (const auto& queued : BIManager::Instance().EventQueue()) {
        // The queue holds events of other kinds too, and only this payload type may be parsed as
        // BiEventLorimel.
        if (queued->payload_type() != "BiEventLorimel")
            continue;
        const auto advert = proto::Parse<proto::BiEventLorimel>(queued->payload()).value().monetization_ad_event();
        if (advert.monetization_event_type() ==
            ToWire(bi::MonetizationAdEventType::MonetizationEventInterstitialAdDisplay))
            placements.push_back(static_cast<bi::MonetizationAdEventPlacement>(advert.placement()));
    }
    return placements;
}

/// Agrees to every interstitial and then cannot show it, noting how many had been reported by each try.
struct FailingAds final : AubrellAdBase {
    bool ShouldShowInterstitial(const AubrellPosData&) override { return true; }

    bool TryShowInterstitial(const AubrellPosData&, Callback) override
    {
        // Counting before returning false is what lets a test tell a report made ahead of the try
        // from one made after it.
        reportedBefore.push_back(ReportedInterstitials().size());
        return false;
    }

    std::vector<std::size_t> reportedBefore;
};

class RunningGame : public GameTest {
protected:
    // Written before the boot so that the game starts with music closed. Sound gets no entry here
    // and is expected to stay open.
    void BeforeBoot() override { Preferences::SetString("MusicState", "0"); }

    void AfterBoot() override
    {
        auto eager = std::make_unique<EagerAds>();
        // The slot takes over ownership in the next line, so the fixture keeps only a plain
        // pointer for looking at `shown`.
        ads = eager.get();
        restore.Replace(AubrellCommon::Instance().m_Ads, std::move(eager));
    }

    // Leaves the game and comes back after the given time. The clock moves while the game is
    // paused and no frame runs in between, so the game sees one single gap.
    void StayAway(float seconds)
    {
        Application::SetPaused(true);
        TheClock().Advance(seconds);
        Application::SetPaused(false);
    }

    EagerAds* ads = nullptr;
};

TEST_F(RunningGame, BootsWithThePlayersSwitchesAndItsSlotsFilled)
{
    EXPECT_TRUE(GameBase::InHome());
    EXPECT_TRUE(AudioSubSystem::Instance().MusicClose());
    EXPECT_FALSE(AudioSubSystem::Instance().SoundClose());
    EXPECT_EQ(ModuleCaller::GetLevel(), 1);
    EXPECT_EQ(Scene::FindComponents<Main>().size(), 1u);
}

TEST_F(RunningGame, OffersAnAdvertOnlyWhenThePlayerLeftByThemselves)
{
    GamePauseManager::Instance().RegisterPauseReason(GamePauseManager::PauseReasonMask::Pay);
    // The player was away to pay, so no advert may follow. That reason covers one return only: the
    // next absence, of 40 s, brings an advert.
    StayAway(10);
    EXPECT_TRUE(ads->shown.empty());

    StayAway(40);
    ASSERT_EQ(ads->shown.size(), 1u);
    // The first parameter of the placement carries the seconds spent away.
    EXPECT_FLOAT_EQ(ads->shown[0].ParamOr(0, 0.0f), 40);

    StayAway(30);
    EXPECT_EQ(ads->shown.size(), 1u) << "the return from an advert must not bring another";
}

TEST_F(RunningGame, AnInterstitialIsReportedOnceTheGameDecidesOnIt)
{
    using Placement = bi::MonetizationAdEventPlacement;
    auto failing = std::make_unique<FailingAds>();
    // Taken before the move below. The reference stays good because moving a unique_ptr leaves the
    // object where it is, but it is valid only as long as that object lives.
    const std::vector<std::size_t>& reportedBefore = failing->reportedBefore;
    restore.Replace(AubrellCommon::Instance().m_Ads, std::move(failing));

    StayAway(40);
    ASSERT_EQ(reportedBefore.size(), 1u);
    EXPECT_EQ(reportedBefore[0], 1u) << "back from elsewhere, it is reported before it is tried";

    GameBase& base = GameBase::Instance();
    base.SwitchScene(GameBase::Scenes::Newhouse);
    ASSERT_TRUE(RunUntil([] { return Main::Game().IsIn(StateTinyGame::Instance()); }));
    base.SwitchScene(GameBase::Scenes::Home);
    ASSERT_TRUE(RunUntil([&] { return reportedBefore.size() == 2; }, 5));
    // The count is still 1, from the first advert, at the moment of the second try. The second
    // report shows up only in the full list below, so it came after the try, and a failed try is
    // reported all the same.
    EXPECT_EQ(reportedBefore[1], 1u) << "back from a level, it is reported after it is tried";
    EXPECT_EQ(ReportedInterstitials(), (std::vector{Placement::Interstitial4, Placement::Interstitial2}));
}

TEST_F(RunningGame, TheBackKeyGoesDownTheChainUntilItIsTaken)
{
    struct Screen {
        bool Broken() { throw std::runtime_error("broken"); }
        bool Pass() { return Note("pass ", false); }
        bool Take() { return Note("take ", true); }
        bool Note(const char* text, bool result)
        {
            log += text;
            return result;
        }
        std::string log;
    } screen;

    BackEventManager::Subscribe(&screen, &Screen::Pass, 9, "late");
    BackEventManager::Subscribe(&screen, &Screen::Take, 4, "taker");
    BackEventManager::Subscribe(&screen, &Screen::Pass, 2);
    BackEventManager::Subscribe(&screen, &Screen::Pass, 2);
    // The lowest number is asked first, so this one throws before the others have their turn, and
    // the chain has to go on regardless.
    BackEventManager::Subscribe(&screen, &Screen::Broken, 1);
    // The method matches but the number does not, as Take was subscribed with 4, so nothing is
    // removed.
    BackEventManager::UnSubscribe(&screen, &Screen::Take, 5);
    BackEventManager::Instance().Back();
    BackEventManager::UnSubscribe("taker");
    BackEventManager::Instance().Back();
    // The first Back goes from 2 to 4 and ends at "take ", never reaching 9. With the taker gone,
    // the second asks 2 and then 9. Each Back has a single "pass " from 2, because the repeated
    // subscription is dropped.
    EXPECT_EQ(screen.log, "pass take pass pass ");
}

TEST_F(RunningGame, TheCamerasChangeHandsForALevelAndComeBack)
{
    const Handle<Camera> home = CameraManager::MainCamera();
    const Handle<Camera> ui = Scene::Find(GameBase::kUICameraPath)->GetComponent<Camera>();
    const float depth = ui->Depth();
    GameBase& base = GameBase::Instance();

    bool arrived = false;
    bool called = false;
    // Scheduled before the scene switch, to show that loading a scene does not throw away calls
    // that are still waiting.
    TimeSheduler::Schedule(1, [&] { called = true; });
    base.SwitchScene(GameBase::Scenes::Home, false, [&] { arrived = true; });
    ASSERT_TRUE(RunUntil([&] { return called; })) << "a delayed call outlasts a scene load";
    // Going from home to home is not a return from a level, so no advert is due.
    EXPECT_TRUE(arrived && ads->shown.empty());
    EXPECT_EQ(ui->Depth(), depth);

    base.SwitchScene(GameBase::Scenes::Newhouse);
    ASSERT_TRUE(RunUntil([] { return Main::Game().IsIn(StateTinyGame::Instance()); }));
    EXPECT_FALSE(home->IsRunning());
    // In a level the interface camera is drawn 20 deeper in the order; the way home has to take
    // exactly that back, or the depth would grow with each level.
    EXPECT_EQ(ui->Depth(), depth + 20);

    base.SwitchScene(GameBase::Scenes::Home);
    // The second request comes while the first is still under way. It must neither bring a second
    // advert nor shift the depth twice.
    base.SwitchScene(GameBase::Scenes::Home);
    RunSeconds(5);
    EXPECT_TRUE(home->IsRunning());
    EXPECT_EQ(ui->Depth(), depth);
    ASSERT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(ads->shown[0].m_Pos, AubrellPos::ChapinFromMatch);
}

TEST_F(RunningGame, ASlowRoomLosesItsEffectsUntilItIsFastEnough)
{
    // A returning player: no first-visit story hides the scene, which would hold the delayed calls.
    LevelManager& levels = LevelManager::Instance();
    const int story = levels.GetRoomLevel(levels.GetCurrentRoomId()).FirstEnterDialog();
    // Marks the room's opening story as finished, under its number as text.
    StorageSubSystem::Instance().mStorageMain().dialogData.finishedDialog.Set(std::to_string(story), story);

    const auto volume = Scene::FindComponent<PostProcessVolume>();
    levels.EnterRoomLevel(levels.GetCurrentRoomId());
    RunSeconds(1);
    Main::Game().ChangeState(StateInHome::Instance());

    // 35 frames of 0.1 s are 3.5 s at ten frames a second, enough to lose the bloom but not yet
    // the colour grading.
    RunFrames(35, 0.1f);
    EXPECT_TRUE(!volume->bloom && volume->colorGrading);
    RunSeconds(3);
    // Ten more seconds of slow frames take nothing further away once the three seconds above have
    // gone by.
    RunFrames(100, 0.1f);
    EXPECT_TRUE(volume->colorGrading && volume->Enabled());
}

TEST_F(RunningGame, AnUpgradeIsRewardedOnce)
{
    struct Case {
        const char* rewarded;
        const char* newVersion;
        bool due;
    };
    // A reward is due when the version last rewarded is older than the new one: 1.0.1 before 1.0.2
    // counts, while an equal or newer record does not. In the last case nothing was rewarded yet,
    // but the version goes from 1.0.1 down to 1.0.0, and nothing is due.
    const Case kCases[] = {{"", "1.0.2", true},
                           {"1.0.1", "1.0.2", true},
                           {"1.0.2", "1.0.2", false},
                           {"1.0.3", "1.0.2", false},
                           {"", "1.0.0", false}};

    StorageOldCommonData& record = GameBase::mStorageDeco().commonData;
    for (const Case& c : kCases) {
        // Cleared for each case, or a mail granted by an earlier one would pass for the result of
        // this one.
        record.haveUpgradeRewardMail = false;
        record.rewardUpgradeVersionAndroid = c.rewarded;
        EventManager::Instance().Raise<NativeVersionChanged>("1.0.1", c.newVersion);
        EXPECT_EQ(record.haveUpgradeRewardMail.Get(), c.due) << c.rewarded << " " << c.newVersion;
    }
}

TEST_F(RunningGame, GoodsUnlockedInAdvanceKeepTheirFirstListAndGainOnlyNewOnes)
{
    const auto stored = [] { return ColorUtils::GetColorExtensionData(WordCommonConst::PreUnlockGoodsType); };
    ColorUtils::AddPreUnlockWordGood("2001,2001");
    // The first list is stored just as it was given, repeats included. Later lists are filtered
    // against what is stored and against themselves, so "2002,2001,2002" adds a single 2002.
    EXPECT_EQ(stored(), "2001,2001");
    ColorUtils::AddPreUnlockWordGood("2002,2001,2002");
    EXPECT_EQ(stored(), "2001,2001,2002");
    EXPECT_TRUE(ColorUtils::IsWordGoodPreUnlock(GoodId::Bomb));
    EXPECT_FALSE(ColorUtils::IsWordGoodPreUnlock(GoodId::Disco));
}

class ServerThatAnswersLate : public GameTest {
protected:
    ServerThatAnswersLate() : GameTest(Network::OwnServer) {}

    // Set before the boot so that the game starts offline; the old answer is put back afterwards.
    void BeforeBoot() override { restore.Set(Reachability::IsReachable, Reachability::Assume, false); }

    Restorer restore;
};

TEST_F(ServerThatAnswersLate, BringsTheGameOnline)
{
    // Time enough for the game to settle without a network. Once reachability returns, it has four
    // seconds to go online by itself, with no call from the test.
    RunSeconds(7);
    EXPECT_FALSE(NetworkSubSystem::Instance().UseNetwork());
    Reachability::Assume(true);
    EXPECT_TRUE(RunUntil([] { return NetworkSubSystem::Instance().UseNetwork(); }, 4));
}

TEST(QualitySubSystem, OnlyWeakPhonesGetTheLowerLevel)
{
    using enum QualitySubSystem::DeviceKind;
    using enum QualitySubSystem::QualityLevel;
    // Android needs both 1250 MHz and 1200 MB for the higher level, and the rows stand on either
    // side of each bound. Phones of the other kinds pass with 800 MHz. A reading of 0 does not
    // count as weak, while -1 leads to Medium on Android and IPhone alike.
    const std::tuple<QualitySubSystem::DeviceKind, int, int, QualitySubSystem::QualityLevel> kCases[] = {
        {Android, 1249, 4000, Medium}, {Android, 1250, 1199, Medium},   {Android, 1250, 1200, MobileHigh},
        {Android, 0, 0, MobileHigh},   {IPhone, 800, 1200, MobileHigh}, {Other, 800, 512, MobileHigh},
        {Android, -1, 4000, Medium},   {IPhone, 0, -1, Medium},         {IPhone, 0, 0, MobileHigh},
    };
    for (const auto& [kind, megahertz, megabytes, level] : kCases)
        EXPECT_EQ(QualitySubSystem::CalculateQualityLevel(kind, megahertz, megabytes), level) << megahertz;
}

} // namespace

} // namespace lorimel
