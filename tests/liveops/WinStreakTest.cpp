/*
 * Drives the win streak through WinStreekMgr::Instance(): adopting a server list, switching on and
 * off, counting wins and rounds, and owing an end notice. The fixture boots the game, raises the
 * player's level and counts the start and end events. A case then builds activity settings
 * relative to server time, hands them to SetAcitivityConfigs or SetAcitivityConfigs1, moves the
 * clock, and reads the manager and its stored record. Adopting a running and switching it on are
 * separate steps, so the order of those calls decides what a case sees.
 */
#include "framework/events/EventBusManager.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/ActivityRequest.h"
#include "liveops/streak/GameWinStreekRecommentPanelController.h"
#include "liveops/streak/WinStreekMgr.h"
#include "sdk/core/storage/records/StorageWinstreakData.h"
#include "sdk/online/api/APIManager.h"
#include "support/GameTest.h"

namespace lorimel {
namespace {

// Server times are in milliseconds, while TheClock().Advance takes seconds: Advance(11) passes an
// end that was set 10 * kSecond ahead.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kHour = 3600 * kSecond;

class WinStreakTest : public GameTest {
protected:
    void AfterBoot() override
    {
        // Level 20 satisfies the playerMinLevel of 11 that Running writes into its settings.
        MUserInfoManager::Instance().SetLevel(20);
        onStart_ = EventBusManager::Subscribe(EventManagerType::WinSteakStart, [this](const std::any&) { ++started; });
        onEnd_ = EventBusManager::Subscribe(EventManagerType::WinSteakEnd, [this](const std::any&) { ++ended; });
    }

    static std::int64_t Now() { return static_cast<std::int64_t>(APIManager::Instance().GetServerTime()); }

    // The running began an hour ago and ends endsIn milliseconds from now. A negative value
    // describes one that is already over: -390 * kSecond ended 390 seconds ago.
    static ActivityServerConfig Running(std::string id, std::int64_t endsIn = kHour)
    {
        return {.ActivityId = std::move(id),
                .ActivityType = "OPS_EVENT_TYPE_WIN_STREAK",
                .StartTime = static_cast<std::uint64_t>(Now() - kHour),
                .EndTime = static_cast<std::uint64_t>(Now() + endsIn),
                .Config = R"({"activityconfig": [{"playerMinLevel": 11, "rewardList": []}]})"};
    }

    /// A running that was adopted and switched on, as its opening notice does.
    WinStreekMgr& Opened(std::int64_t endsIn = kHour)
    {
        // The list has to be adopted before Active, which switches on the running the manager
        // holds by then. Adopting alone leaves the player without a part in it.
        WinStreekMgr& streak = WinStreekMgr::Instance();
        streak.SetAcitivityConfigs({Running("w1", endsIn)}, true);
        streak.Active();
        return streak;
    }

    // Hands out the live record by reference, so a value read after a step reflects that step.
    StorageWinstreakData& Record() const { return WinStreekMgr::Instance().m_WinStreekInfo.GetStorageMgr(); }

    int started = 0;
    int ended = 0;

private:
    // The handlers write to the counters through this. Members are destroyed in reverse order, so
    // the subscriptions go before the counters they write to.
    Subscription onStart_;
    Subscription onEnd_;
};

TEST_F(WinStreakTest, BoostersComeInTheOrderOfTheirPairs)
{
    // In the second case 100 and 101 alternate until the two of 100 are used up, then the third
    // 101 follows, and 102 comes last: 2 + 3 + 1 makes six places.
    const struct {
        const char* types;
        const char* counts;
        std::vector<int> order;
    } kCases[] = {
        {"100|101", "3", {100, 100, 100}},                        // one count: the first booster only
        {"100|101|102", "2|3|1", {100, 101, 100, 101, 101, 102}}, // two pairs take turns
        {"100|101", "1|3", {100, 101, 101, 101}},                 // one pair does not
        {"102|103", "2|2", {102, 102, 103, 103}},                 //
        {"2001|2002|2003", "1|1|1", {2001, 2002, 2003}},          //
        {"100", "-2", {}},                                        // a count below zero places nothing
        {"100|100|101", "1|3|3", {100, 101, 100, 101, 100, 101}}, // the last pair of an id sets its turns
        {"2001|2002|2003", "1|2", {2001, 2002, 2002}},            // a booster without a count is not placed
    };
    for (const auto& [types, counts, order] : kCases) {
        // sortBoosters is called without an instance and reads this shared setting, so it has to
        // be replaced before each call.
        WinStreekMgr::winstreekConfig = ActivityConfig{.rewardList = {TableWinStreak{{1}, types, counts, ""}}};
        EXPECT_EQ(WinStreekMgr::sortBoosters(1), order) << types << " " << counts;
    }

    // Without settings, or past their rows, the table's rows serve.
    WinStreekMgr::winstreekConfig.reset();
    EXPECT_EQ(WinStreekMgr::sortBoosters(3), (std::vector{2001, 2002, 2003}));
    // One row covers level 1, which gives 2003 twice. Level 2 lies past it and falls back to the
    // table's 2001 and 2002.
    WinStreekMgr::winstreekConfig = ActivityConfig{.rewardList = {TableWinStreak{{1}, "2003", "2", ""}}};
    EXPECT_EQ(WinStreekMgr::sortBoosters(1), (std::vector{2003, 2003}));
    EXPECT_EQ(WinStreekMgr::sortBoosters(2), (std::vector{2001, 2002}));

    // Text that is not a number throws, and so does a surplus count. The reverse is accepted:
    // three boosters with two counts merely lose the third.
    WinStreekMgr::winstreekConfig = ActivityConfig{.rewardList = {TableWinStreak{{1}, "2001|x", "1|1", ""}}};
    EXPECT_THROW(WinStreekMgr::sortBoosters(1), std::invalid_argument);
    WinStreekMgr::winstreekConfig = ActivityConfig{.rewardList = {TableWinStreak{{1}, "2001", "1|1", ""}}};
    EXPECT_THROW(WinStreekMgr::sortBoosters(1), std::invalid_argument); // a count without a booster
}

TEST_F(WinStreakTest, WinsRaiseTheStreakToItsTopAndALossWithOneAtStakeCostsARound)
{
    WinStreekMgr& streak = Opened();
    // The third win reaches the top of 3, and the fourth leaves it there.
    for (const int level : {1, 2, 3, 3}) {
        streak.SetWinStreekLevel(true);
        EXPECT_EQ(streak.CurrentWinStreekLevel(), level);
    }
    streak.SetWinStreekLevel(false);
    EXPECT_EQ(streak.CurrentWinStreekLevel(), 0);
    EXPECT_EQ(Record().playWinStreekCount, 0); // nothing was at stake

    // A loss adds to playWinStreekCount when the last streak level is above zero. The loss before
    // this one cleared the streak but found nothing staked, so this one makes the first count.
    WinStreekMgr::SetLastStreakLevel(2);
    streak.SetWinStreekLevel(false);
    EXPECT_EQ(Record().playWinStreekCount, 1);

    // A level left in the middle, with the streak at stake: counted once, on the way home.
    WinStreekMgr::SetLastStreakLevel(2);
    // The first call counts the round and sets the last level back to 0, so the second finds
    // nothing at stake: the count goes from 1 to 2, not to 3.
    streak.updateCountWhenExcepQuit();
    streak.updateCountWhenExcepQuit();
    EXPECT_EQ(Record().playWinStreekCount, 2);
    EXPECT_EQ(WinStreekMgr::LastStreakLevel(), 0);
}

TEST_F(WinStreakTest, SwitchingOnAndOffHappensOnce)
{
    WinStreekMgr& streak = Opened();
    streak.SetWinStreekLevel(true);
    // A repeated Active must neither send a second start event nor wipe the level that has just
    // been won.
    streak.Active();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(streak.CurrentWinStreekLevel(), 1);
    streak.DisActive();
    streak.DisActive();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Record().hasOpenActivityIds.Contains("w1"));
}

TEST_F(WinStreakTest, TheEndNoticeIsDueForADayAfterTheEnd)
{
    WinStreekMgr& streak = WinStreekMgr::Instance();
    streak.SetAcitivityConfigs({Running("w1", kSecond)}, true);
    TheClock().Advance(2);
    EXPECT_FALSE(streak.needShowEndPanel()); // never switched on: the player took no part

    streak.Active();
    // Both limits include their last second: the notice is still due at 86,400 seconds, and
    // closing is not yet late at 300. Lateness has no upper end, so it stays true after the notice
    // has lapsed.
    const struct {
        double secondsAfterEnd;
        bool due;
        bool closesLate;
    } kCases[] = {{1, true, false}, {300, true, false}, {301, true, true}, {86'400, true, true}, {86'401, false, true}};
    // The running ended one second after it was adopted and the clock has moved two, so one second
    // has already passed. Each case advances by the difference alone: 0, 299, 1, 86,099 and 1
    // seconds.
    double sinceEnd = 1;
    for (const auto& [after, due, late] : kCases) {
        TheClock().Advance(after - sinceEnd);
        sinceEnd = after;
        EXPECT_EQ(streak.needShowEndPanel(), due) << after;
        EXPECT_EQ(streak.needCloseActivityWithShowEnd(), late) << after;
    }
}

TEST_F(WinStreakTest, AnEmptyListSwitchesOffOnlyAStreakThatHasEnded)
{
    WinStreekMgr& streak = Opened(10 * kSecond);
    streak.SetAcitivityConfigs({}, true);
    EXPECT_TRUE(streak.isActiveStart());

    // One second past the end, the same empty list now switches the streak off and leaves its id
    // in NotShowEndActivityId, so that the end notice can still be shown.
    TheClock().Advance(11);
    streak.SetAcitivityConfigs({}, true);
    EXPECT_FALSE(streak.isActiveStart());
    EXPECT_EQ(streak.NotShowEndActivityId, "w1");
    EXPECT_TRUE(streak.needShowEndPanel());
}

TEST_F(WinStreakTest, ANewRunningWaitsUntilTheCurrentOneIsStopped)
{
    WinStreekMgr& streak = Opened();
    // w1 still has an hour to go, but a list that names only w2 switches it off. Its id stays
    // current until its closing notice counts as shown.
    streak.SetAcitivityConfigs({Running("w2")}, true);
    EXPECT_EQ(streak.currentActId(), "w1");
    EXPECT_FALSE(streak.isActiveStart());

    streak.m_WinStreekInfo.SetIsShowClosePanel(true);
    streak.SetAcitivityConfigs({Running("w2")}, true);
    EXPECT_EQ(streak.currentActId(), "w2");
    EXPECT_TRUE(streak.needShowOpenPanel());
}

TEST_F(WinStreakTest, AStreakClosedLateGivesNoMoreBoosters)
{
    WinStreekMgr& streak = Opened(10 * kSecond);
    streak.SetWinStreekLevel(true);
    TheClock().Advance(400);
    // The start left 10 seconds and 400 have passed, so an end 390 seconds ago is the same moment
    // as before. That is beyond the 300 seconds after which closing is late, so the streak stops
    // without an end notice and its level falls from 1 to 0.
    streak.SetAcitivityConfigs({Running("w1", -390 * kSecond)}, true);
    EXPECT_TRUE(streak.hasCurrentStoped());
    EXPECT_FALSE(streak.needShowEndPanel());
    EXPECT_FALSE(streak.isActiveStart());
    EXPECT_EQ(streak.CurrentWinStreekLevel(), 0);
}

TEST_F(WinStreakTest, AnOperatorsEndSwitchesOffAtOnce)
{
    WinStreekMgr& streak = Opened();
    // This local hides the fixture's counter of the same name.
    ActivityServerConfig ended = Running("w1");
    ended.ManualEnd = true;
    streak.SetAcitivityConfigs({ended}, true);
    EXPECT_FALSE(streak.isActiveStart());
    EXPECT_EQ(streak.NotShowEndActivityId, "w1");
    // EndTime still lies an hour ahead in the settings, so the record's own end has to be pulled
    // back to the present.
    EXPECT_LE(Record().currentActivityEndTime, Now());
}

TEST_F(WinStreakTest, UnreadableSettingsAreTurnedAwayBeforeTheyAreApplied)
{
    const WinStreekMgr& streak = WinStreekMgr::Instance();
    EXPECT_TRUE(streak.IsConfigReadable(R"({"activityconfig": [{"playerMinLevel": 3, "rewardList": []}]})"));
    EXPECT_FALSE(streak.IsConfigReadable(R"({"activityconfig": [{"playerMinLevel": "three"}]})"));
    EXPECT_FALSE(streak.IsConfigReadable(R"({"activityconfig": [{"rewardList": [{"id": "one"}]}]})"));
    // Each booster is placed on its own, so a count sizes what the level's start makes.
    const auto counts = [](std::string_view text) {
        // In a fmt string a doubled brace prints a single one, so the text fills just the quoted
        // rewardCount.
        return fmt::format(R"({{"activityconfig": [{{"rewardList": [{{"id": 1, "rewardType": "2001|2002", )"
                           R"("rewardCount": "{}"}}]}}]}})",
                           text);
    };
    EXPECT_TRUE(streak.IsConfigReadable(counts("9|1")));
    EXPECT_FALSE(streak.IsConfigReadable(counts("10|1")));
    // The sum of 1 and 2147483647 does not fit in a 32-bit int. A total that wrapped to a negative
    // number would pass for a small one.
    EXPECT_FALSE(streak.IsConfigReadable(counts("1|2147483647")));
}

TEST_F(WinStreakTest, TheOtherWayOfApplyingSwitchesOnWhatWasOnBeforeAndClosesWhatEnded)
{
    WinStreekMgr& streak = WinStreekMgr::Instance();
    ActivityRequest::Instance().activityConfigs = {Running("w1", 10 * kSecond)};
    streak.SetAcitivityConfigs1({Running("w1", 10 * kSecond)}, true);
    EXPECT_EQ(streak.currentActId(), "w1");
    EXPECT_FALSE(streak.isActiveStart()); // its opening notice has not been shown

    // In this way of applying, the flag for a shown opening notice is what lets the next list
    // switch the streak on; Active is not called here.
    streak.m_WinStreekInfo.SetIsShowOpenPanel(true);
    streak.SetAcitivityConfigs1({Running("w1", 10 * kSecond)}, true);
    EXPECT_TRUE(streak.isActiveStart());

    // An hour after its end the next running replaces it, with the end notice of the first owed.
    TheClock().Advance(3600);
    streak.SetAcitivityConfigs1({Running("w2")}, true);
    EXPECT_EQ(streak.currentActId(), "w2");
    EXPECT_EQ(streak.NotShowEndActivityId, "w1");
    // The flag set for w1 does not carry over: w2 is adopted but stays off.
    EXPECT_FALSE(streak.isActiveStart());

    // The operator's end of the current running is handled once.
    ActivityServerConfig ended = Running("w2");
    ended.ManualEnd = true;
    // Clearing the id first means that a value found afterwards comes from the next call. The
    // second clearing shows that the same list does not owe the notice again.
    streak.NotShowEndActivityId.reset();
    streak.SetAcitivityConfigs1({ended}, true);
    EXPECT_EQ(streak.NotShowEndActivityId, "w2");
    streak.NotShowEndActivityId.reset();
    streak.SetAcitivityConfigs1({ended}, true);
    EXPECT_FALSE(streak.NotShowEndActivityId);
}

TEST(WinStreakOffer, NamesTheMovesByTheRetriesSoFar)
{
    // The number in the name is the retries plus one, held at 5 in the last case: 0 gives 1, 2
    // gives 3, but 7 does not give 8.
    const std::pair<int, const char*> kCases[] = {
        {0, "AddMoveBooster_1"}, {1, "AddMoveBooster_2"}, {2, "AddMoveBooster_3"}, {7, "AddMoveBooster_5"}};
    for (const auto& [retries, name] : kCases)
        EXPECT_EQ(GameWinStreekRecommentPanelController::BoosterName(retries), name) << retries;
}

} // namespace
} // namespace lorimel
