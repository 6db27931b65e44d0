/*
 * Checks the one-time pass from its tables and server settings to its rewards, its panel and its
 * change from one pass to the next. The tests share the manager's single instance, whose record
 * holds the pass's id, times and claims, while the medals that decide which steps are reached lie
 * in the player's inventory. Most cases start a pass, set the medals, claim through the panel or
 * directly, and compare claims and goods before and after. Settings that were read stay in a
 * static member, so tests that load them reset it at their end.
 */
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/LevelTables.h"
#include "liveops/ActivityServerConfig.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "sdk/core/storage/records/StorageOneTimePassData.h"
#include "support/GameTest.h"
#include "ui/window/UIManager.h"

namespace lorimel {
namespace {

using Pass = GameTest;

OneTimePassMgr& ThePass()
{
    return OneTimePassMgr::Instance();
}

// Medals are ordinary goods in the inventory, so a test can set a count without playing a level.
// The pass compares this count with the conditionArgument of its steps.
void SetMedals(int medals)
{
    MUserInfoManager::Instance().SetGoodsCount(GoodId::event_blueprint, medals);
}

int Medals()
{
    return MUserInfoManager::Instance().GetGoodsCount(GoodId::event_blueprint);
}

/// All that the steps of the pass may pay.
int Wealth()
{
    // The sum adds up unlike goods, so its size means nothing by itself. It serves to tell whether
    // something was paid between two readings.
    int wealth = 0;
    for (const GoodId goods : {GoodId::Coin, GoodId::InfiniteEnergy, GoodId::Rocket, GoodId::Bomb, GoodId::Disco,
                               GoodId::Hammer, GoodId::Rake, GoodId::Trolley, GoodId::TNT})
        wealth += MUserInfoManager::Instance().GetGoodsCount(goods);
    return wealth;
}

/// A pass that runs from an hour ago for a day, for players from level 1.
void StartAPass(const std::string& id)
{
    // A reference, so the setters below write straight into the manager's own record. The id and
    // the times must be in place before the pass is switched on.
    OneTimePassInfo& info = ThePass().m_OneTimePassInfo;
    const std::int64_t now = CommonUtil::ServerTimeMillsecond();
    info.SetCurrentActivityId(id);
    info.SetStartTime(now - 3'600'000);
    info.SetEndTime(now + 86'400'000);
    info.SetOpenLevel(1);
    ThePass().resetData();
    ThePass().Active();
}

TEST_F(Pass, HasFiveStepsThatEachNeedMoreMedals)
{
    const std::vector<TableMakeBreakthroughReward> tiers = ThePass().Tiers();
    ASSERT_EQ(tiers.size(), OneTimePassMgr::kTierCount);
    int last = 0;
    for (int tier = 1; const TableMakeBreakthroughReward& row : tiers) {
        // Ids must follow one another without a gap: with tier at 1 the first row has to be
        // kFirstTierId, and the fifth kFirstTierId + 4. The postfix increment moves the counter on
        // for the next row.
        EXPECT_EQ(row.id, OneTimePassMgr::kFirstTierId - 1 + tier++);
        EXPECT_GT(row.conditionArgument, last);
        // A step that names an unknown reward group could not be paid, so the link between the two
        // tables is checked here.
        EXPECT_TRUE(CachedTable<TableRewardGroup>::Find(row.rewardGroupId)) << row.id;
        last = row.conditionArgument;
    }
}

TEST_F(Pass, TheFewerTheTriesTheMoreMedals)
{
    const struct {
        int attempts;
        // Attempts outside 1 to 4 take the nearest row: 0 reads 1001 like a first try, and 9 reads
        // 1004 like a fourth.
        int row;
    } kCases[] = {{0, 1001}, {1, 1001}, {2, 1002}, {3, 1003}, {4, 1004}, {9, 1004}};
    for (const auto& [attempts, row] : kCases) {
        EXPECT_EQ(ThePass().AddRewardCount(attempts), ThePass().breakThroughById(row)->rewardCount) << attempts;
    }
}

TEST_F(Pass, OpeningThePanelPaysOnlyTheHighestStepReached)
{
    StartAPass("pass-1");
    const std::vector<TableMakeBreakthroughReward> tiers = ThePass().Tiers();
    // With no step reached the answer is -1, since 0 already stands for the first step.
    EXPECT_EQ(ThePass().checkShowRewardAnim(), -1);
    SetMedals(tiers[2].conditionArgument);
    // This answer is an index from 0, so the third step gives 2. hasReceiveReward and SendReward
    // below count steps from 1 and call the same step 3.
    EXPECT_EQ(ThePass().checkShowRewardAnim(), 2);
    EXPECT_EQ(ThePass().NotReceivedrewardCount(), 3);

    // Three readings in the end: before the panel, after its first opening and after its second.
    // The first opening has to raise the sum and the second has to leave it alone.
    std::vector<int> wealth{Wealth()};
    for (int opening = 0; opening < 2; ++opening) {
        UIManager::Instance().OpenWindow("GameOnePassPanel");
        // The panel pays by itself while it is open, so it needs some time before it is closed.
        RunSeconds(1);
        UIManager::Instance().CloseWindow("GameOnePassPanel", true);
        UIManager::Instance().CloseWindow("GameCommonReward", true);
        RunFrames(2);
        wealth.push_back(Wealth());
    }
    EXPECT_GT(wealth[1], wealth[0]);
    EXPECT_EQ(wealth[2], wealth[1]);
    EXPECT_TRUE(ThePass().hasReceiveReward(3));
    // Steps passed on the way pay nothing.
    EXPECT_FALSE(ThePass().hasReceiveReward(1));
    EXPECT_FALSE(ThePass().hasReceiveReward(2));
    // The count falls from 3 to 2 and not to 0: the two steps passed on the way still count as not
    // received, although the panel did not pay them.
    EXPECT_EQ(ThePass().NotReceivedrewardCount(), 2);
    // A step that is already paid answers with an empty list instead of an error.
    EXPECT_TRUE(ThePass().SendReward(3, false).empty());
}

TEST_F(Pass, TheLastStepIsPaidInThePanelAndTheNewRoundIsOfferedAtTheNextOpening)
{
    constexpr char kPanel[] = "GameOnePassPanel";
    StartAPass("pass-1");
    // The steps need more and more medals, so the last one's condition meets the others as well.
    SetMedals(ThePass().Tiers().back().conditionArgument);
    const int wealth = Wealth();
    std::vector<bool> offered;
    for (int opening = 0; opening < 2; ++opening) {
        const Handle<UIWindow> panel = UIManager::Instance().OpenWindow(kPanel);
        RunSeconds(1);
        // The last step must not raise the separate reward window that the test above has to
        // close.
        EXPECT_FALSE(UIManager::Instance().GetUIWindow("GameCommonReward"));
        // The button is read while the panel is still open. It must be hidden at the opening that
        // pays the last step and shown at the next one.
        offered.push_back(panel->Child("Button/GreenImage")->ActiveSelf());
        UIManager::Instance().CloseWindow(kPanel, true);
        RunFrames(2);
    }
    EXPECT_TRUE(ThePass().hasReceiveReward(OneTimePassMgr::kTierCount));
    EXPECT_GT(Wealth(), wealth);
    EXPECT_EQ(offered, (std::vector{false, true}));
}

TEST_F(Pass, SwitchesOnOnceForEachPass)
{
    StartAPass("pass-1");
    SetMedals(5);
    ThePass().SendReward(1, false);
    // Switching off leaves the medals where they are; it takes a new pass to clear them.
    ThePass().DisActive();
    EXPECT_FALSE(ThePass().isActiveStart());
    EXPECT_EQ(Medals(), 5);

    // The id is unchanged, so this call must neither restart the pass nor drop the claim on step
    // 1.
    ThePass().Active();
    EXPECT_FALSE(ThePass().isActiveStart());
    EXPECT_TRUE(ThePass().hasReceiveReward(1));

    // A new id does start, and both the medals and the claims of the old pass are gone.
    StartAPass("pass-2");
    EXPECT_TRUE(ThePass().isActiveStart());
    EXPECT_EQ(Medals(), 0);
    EXPECT_FALSE(ThePass().hasReceiveReward(1));
}

TEST_F(Pass, AStepWhoseNumberIsInTheRecordIsNotPaidAgainWhateverItHolds)
{
    StartAPass("pass-1");
    SetMedals(ThePass().Tiers()[1].conditionArgument);
    // As a record written elsewhere may hold it: the step is listed, but not with the mark that the panel shows.
    ThePass().m_OneTimePassInfo.GetStorageMgr().exchangeRewardsGroup.Set("2", 0);
    const int wealth = Wealth();
    EXPECT_TRUE(ThePass().SendReward(2, false).empty());
    EXPECT_EQ(Wealth(), wealth);
    // The two questions read the record differently. hasReceiveReward looks at the stored value,
    // and 0 is not its mark, while SendReward stops as soon as the step has an entry.
    EXPECT_FALSE(ThePass().hasReceiveReward(2));
    // Step 1 has no entry, so it still pays; this shows that the empty list above came from the
    // entry and not from a pass that is off.
    EXPECT_FALSE(ThePass().SendReward(1, false).empty());
    EXPECT_GT(Wealth(), wealth);
}

TEST_F(Pass, ANewRoundCostsCoinsAndStartsFromNothing)
{
    StartAPass("pass-1");
    const int top = ThePass().Tiers().back().conditionArgument;
    SetMedals(top);
    // Claiming the last step is what brings the pass to its end, the state from which a new round
    // is bought.
    ThePass().SendReward(OneTimePassMgr::kTierCount, false);
    ASSERT_TRUE(ThePass().isActiveEnd());
    const int price = ThePass().ResetPrice();

    // One coin short: the purchase is refused and the medals stay as they were.
    MUserInfoManager::Instance().SetGoodsCount(GoodId::Coin, price - 1);
    EXPECT_FALSE(ThePass().ResetByCoin());
    EXPECT_EQ(Medals(), top);

    // With exactly the price in hand the balance must come out at 0, so the coins are really taken
    // and no more than the price is asked.
    MUserInfoManager::Instance().SetGoodsCount(GoodId::Coin, price);
    EXPECT_TRUE(ThePass().ResetByCoin());
    EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), 0);
    EXPECT_EQ(Medals(), 0);
    EXPECT_FALSE(ThePass().hasReceiveReward(OneTimePassMgr::kTierCount));
    EXPECT_EQ(ThePass().OneTimePlayCount(), 1);
}

TEST_F(Pass, ReadsTheSettingsOfItsServerEntry)
{
    // Empty text and a null entry are not errors. They give the highest int as the level, which
    // keeps the pass out of reach of players below it.
    EXPECT_EQ(ThePass().GetLevelFromJson(""), std::numeric_limits<int>::max());
    EXPECT_EQ(ThePass().GetLevelFromJson(R"({"activityconfig": [null]})"), std::numeric_limits<int>::max());
    EXPECT_EQ(ThePass().GetLevelFromJson(
                  R"({"activityconfig": [{"playerMinLevel": 12, "resetCoinCount": 250, "playerMinLevel2": null,
                      "breakThroughList": [{"id": 1001, "rewardCount": 40}]}]})"),
              12);
    // Reading the level also stores the settings, and the prices and medal counts that follow are
    // answered from them.
    EXPECT_EQ(ThePass().ResetPrice(), 250);
    EXPECT_EQ(ThePass().AddRewardCount(1), 40);
    // Rows that the settings leave out come from the table.
    EXPECT_EQ(ThePass().AddRewardCount(2), CachedTable<TableMakeBreakthrough>::Find(1002)->rewardCount);
    // Unlike empty text, these have no entry to read and must throw.
    for (const char* unreadable : {"[]", "{}", R"({"activityconfig": []})", "not json"})
        EXPECT_ANY_THROW(ThePass().GetLevelFromJson(unreadable)) << unreadable;
    // The settings are static, so they are dropped here to keep the 250 coins and 40 medals out of
    // later tests.
    OneTimePassMgr::onePassConfig.reset();
}

TEST_F(Pass, AStepWhoseGoodsTheTablesDoNotKnowIsTurnedAwayAndStaysOwed)
{
    // Builds settings with a single step of 3 medals and the given reward group. The doubled
    // braces are fmt's way to write a plain brace; only the {} takes the group.
    const auto settings = [](int group) {
        return fmt::format(R"({{"activityconfig": [{{"playerMinLevel": 1, "rewardList": [{{"id": 1001, )"
                           R"("conditionArgument": 3, "rewardGroupId": {}}}]}}]}})",
                           group);
    };
    EXPECT_TRUE(ThePass().IsConfigReadable(settings(11)));
    EXPECT_FALSE(ThePass().IsConfigReadable(settings(987'654)));

    // As settings that an older version took in would hold them.
    ThePass().GetLevelFromJson(settings(987'654));
    StartAPass("pass-1");
    SetMedals(3);
    const int wealth = Wealth();
    // The throw must come before anything is recorded or paid. If the claim were written first,
    // the step would count as taken and its goods would be lost.
    EXPECT_ANY_THROW(ThePass().SendReward(1, false));
    EXPECT_FALSE(ThePass().m_OneTimePassInfo.HasClaimEntry(1));
    EXPECT_EQ(Wealth(), wealth);
    OneTimePassMgr::onePassConfig.reset();
}

// Builds a server entry whose times are counted in hours from now: the start lies fromNowHours
// away and the end follows after the given hours. Entry("older", -48, 1) therefore ran from 48 to
// 47 hours ago.
ActivityServerConfig Entry(const std::string& id, std::int64_t fromNowHours, std::int64_t hours, bool manualEnd = false)
{
    const std::int64_t now = CommonUtil::ServerTimeMillsecond();
    return {.ActivityId = id,
            .ActivityType = "OPS_EVENT_TYPE_ONE_TIME_PASS",
            .StartTime = static_cast<std::uint64_t>(now + fromNowHours * 3'600'000),
            .EndTime = static_cast<std::uint64_t>(now + (fromNowHours + hours) * 3'600'000),
            .ManualEnd = manualEnd,
            .Config = R"({"activityconfig": [{"playerMinLevel": 1}]})"};
}

TEST_F(Pass, ANewPassWaitsUntilTheOldOneHasShownItsEnd)
{
    OneTimePassMgr& pass = ThePass();
    pass.SetAcitivityConfigs({Entry("old", -1, 24)}, true);
    EXPECT_EQ(pass.currentActId(), "old");
    EXPECT_TRUE(pass.needShowOpenPanel());
    // The pass has to be on first, or the switch-off checked below would prove nothing.
    pass.Active();

    // An entry that is over, before the running one, ends the running one too.
    pass.SetAcitivityConfigs({Entry("older", -48, 1), Entry("old", -1, 24)}, true);
    EXPECT_FALSE(pass.isActiveStart());

    // The old pass is off but its end panel has not been shown, so the new entry is not taken in
    // yet.
    pass.SetAcitivityConfigs({Entry("new", -1, 24)}, true);
    EXPECT_EQ(pass.currentActId(), "old");
    // The same list is sent again after this mark, so the change of id can come from the mark
    // alone.
    pass.m_OneTimePassInfo.SetIsShowClosePanel(true);
    pass.SetAcitivityConfigs({Entry("new", -1, 24)}, true);
    EXPECT_EQ(pass.currentActId(), "new");
    EXPECT_FALSE(pass.hasCurrentStoped());

    // The operator's end is the end of its time.
    pass.Active();
    pass.SetAcitivityConfigs({Entry("new", -1, 24, true)}, true);
    EXPECT_FALSE(pass.isActiveStart());
    EXPECT_TRUE(pass.needShowEndPanel());
    OneTimePassMgr::onePassConfig.reset();
}

} // namespace
} // namespace lorimel
