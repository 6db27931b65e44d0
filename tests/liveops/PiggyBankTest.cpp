/*
 * Checks the piggy bank from the coins of a win to the sale of its box, its server settings, its
 * windows and what it reports. The fixture switches the bank on under a fixed id, and the tests
 * then work on the manager's single instance and its record, which holds the saved coins and the
 * index of the current box. Wins raise the coins up to the box's cap, a purchase pays them out and
 * moves the index on, and switching the bank on afresh returns to the first box. Settings that
 * were read are static, so tests that load them reset them at their end.
 */
#include "engine/ui/widgets/Button.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/ActivityServerConfig.h"
#include "liveops/piggy/GamePigBankEndGamePanelController.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "liveops/piggy/PiggyBankLook.h"
#include "match/flow/LevelHelper.h"
#include "shop/purchase/PurchaseProcess.h"
#include "support/GameTest.h"
#include "ui/window/UIManager.h"

namespace lorimel {
namespace {

// Gives the tests a bank that is already running. They reach it through the two static helpers,
// and as both return references, a change to Info() changes the record that the manager works on.
class PiggyBank : public GameTest {
protected:
    void AfterBoot() override
    {
        // The id is written before Active, so the bank comes on under the name that the later
        // checks expect.
        PiggyBankInfo& info = Bank().m_PiggyBankInfo;
        info.SetCurrentActivityId("piggy-1");
        Bank().Active();
    }

    static PiggyBankActivityMgr& Bank() { return PiggyBankActivityMgr::Instance(); }
    static PiggyBankInfo& Info() { return Bank().m_PiggyBankInfo; }
};

TEST_F(PiggyBank, AWinAddsItsCoinsUpToTheCap)
{
    PiggyBankActivityMgr::onePassConfig = PiggyBankActivityMgr::PiggyBankConfig{};
    // A copy of the current table row, so the box keeps the id under which the bank looks it up
    // while its numbers are replaced by round ones. With this list in the settings, the table's
    // row is no longer the one in use.
    TableProofBox box = *CachedTable<TableProofBox>::Find(Bank().CurrentSaveBoxId());
    box.coinBasic = 10;
    box.coinMoves = 2;
    box.rewardUp = 100;
    PiggyBankActivityMgr::onePassConfig->rewardList = {box};

    const struct {
        // A win adds 10 and 2 for each move left. From 60 with 5 moves that makes 60 + 10 + 10 =
        // 80; from 80 with 30 moves it would make 150, and the cap holds it at 100.
        int before, movesLeft, after;
    } kCases[] = {
        {60, 5, 80},   // coins for the win and for each move left
        {80, 30, 100}, // no more than the cap
        {100, 7, 100}, // a full box takes nothing
        {130, 0, 100}, // nor keeps more than a smaller cap allows
    };
    for (const auto& [before, movesLeft, after] : kCases) {
        Info().SetRewardTotalCount(before);
        LevelHelper::Instance().lastMoveCount = movesLeft;
        Bank().AddCoin2Saved();
        EXPECT_EQ(Info().RewardTotalCount(), after) << before << " and " << movesLeft;
        // The amount from before the win is kept aside in the level helper, even when the box was
        // full or above its cap.
        EXPECT_EQ(LevelHelper::Instance().CachePiggyBankCoin, before);
    }

    // Settings may give each number up to the most that a counter holds, and their sum must not wrap round.
    PiggyBankActivityMgr::onePassConfig->rewardList[0].coinMoves = std::numeric_limits<int>::max();
    // The cap is raised as well, so the sum of 60, 10 and five times the highest int has to stop
    // exactly at that highest int.
    PiggyBankActivityMgr::onePassConfig->rewardList[0].rewardUp = std::numeric_limits<int>::max();
    Info().SetRewardTotalCount(60);
    LevelHelper::Instance().lastMoveCount = 5;
    Bank().AddCoin2Saved();
    EXPECT_EQ(Info().RewardTotalCount(), std::numeric_limits<int>::max());
    PiggyBankActivityMgr::onePassConfig->rewardList[0].rewardUp = 100;
    Info().SetRewardTotalCount(100);

    Bank().DisActive();
    Bank().AddCoin2Saved();
    EXPECT_EQ(Info().RewardTotalCount(), 100);
    PiggyBankActivityMgr::onePassConfig.reset();
}

TEST_F(PiggyBank, SettingsWhoseBoxesNoPiggyBankOfTheShopSellsAreTurnedAway)
{
    // Builds settings with one box, whose shop row is passed as text because the settings hold it
    // as a string. The text may thus be something that is not a number at all.
    const auto settings = [](std::string_view shopRow) {
        return fmt::format(R"({{"activityconfig": [{{"playerMinLevel": 1, "rewardList": [{{"id": 1, )"
                           R"("rewardUp": 1500, "boxPriceId": "{}"}}]}}]}})",
                           shopRow);
    };
    // 201 is a row that sells a piggy bank. The refused ones are empty, made of words, a number of
    // some other row, and a number too large for a 32-bit int.
    EXPECT_TRUE(Bank().IsConfigReadable(settings("201")));
    for (const char* shopRow : {"", "two hundred", "101", "999999999999"})
        EXPECT_FALSE(Bank().IsConfigReadable(settings(shopRow))) << shopRow;
}

TEST_F(PiggyBank, APurchaseEmptiesTheBoxIntoTheNext)
{
    const std::vector<TableProofBoxList>& sequence = CachedTable<TableProofBoxList>::Rows();
    // The checks below read the second box, so a shorter list has to stop the test here.
    ASSERT_GE(sequence.size(), 2u);
    Info().SetRewardTotalCount(777);
    // A shop id that is not the current box's is refused, and the saved coins stay untouched.
    EXPECT_FALSE(Bank().OpenNextBox(Bank().CurrentShopId() + 1));
    EXPECT_EQ(Info().RewardTotalCount(), 777);

    // Cashing in returns what the box held and moves the bank on in one step. The next box does
    // not start from 777 but from its own rewardBegin.
    EXPECT_EQ(Bank().CashIn(Bank().CurrentShopId()), 777);
    EXPECT_EQ(Bank().CurrentSaveBoxId(), sequence[1].proofBoxId);
    EXPECT_EQ(Info().RewardTotalCount(), Bank().CurrentBox().rewardBegin);
    EXPECT_EQ(Info().PlayCount(), 1);

    // After the last box, the last stays.
    for (std::size_t bought = 1; bought < sequence.size(); ++bought)
        EXPECT_TRUE(Bank().OpenNextBox(Bank().CurrentShopId()));
    // The index may run one past the last box. With three boxes, CashIn leaves it at 1 and two
    // more purchases bring it to 3, while the box id still answers with the last row.
    EXPECT_EQ(Info().currentSaveBoxIndex(), static_cast<int>(sequence.size()));
    EXPECT_EQ(Bank().CurrentSaveBoxId(), sequence.back().proofBoxId);
}

TEST_F(PiggyBank, ABoxDeliveredAfterTheBankMovedOnPaysWhatItsSaleAskedAndLeavesTheBank)
{
    // The first box's shop row and its least content are taken now, because the loop changes the
    // index that CurrentShopId and CurrentBox depend on.
    const TableShop& firstBox = *StoreManager::Instance().GetShopItem(Bank().CurrentShopId());
    const int leastItHeld = Bank().CurrentBox().rewardDown;
    const struct {
        const char* since;
        // In the first case the bank stands at another box than the one sold. In the second it is
        // the same box, but it holds less than the sale promised.
        int index, held;
    } kCases[] = {
        {"the bank moved on", 1, 900},
        {"the bank was emptied at its end", 0, 0},
    };
    for (const auto& [since, index, held] : kCases) {
        Info().SetCurrentSaveBoxIndex(index);
        Info().SetRewardTotalCount(held);
        // Read anew in each case, because the payment of the case before is still in the balance.
        const int before = MUserInfoManager::Instance().GetCoins();
        PurchaseProcess::ShowSuccessPanel(firstBox, since);
        // The buyer gets rewardDown of the box that was sold, neither the 900 of the next box nor
        // the 0 of the emptied one. The bank's own index and coins must not change.
        EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), before + leastItHeld) << since;
        EXPECT_EQ(Info().currentSaveBoxIndex(), index) << since;
        EXPECT_EQ(Info().RewardTotalCount(), held) << since;
    }
}

TEST_F(PiggyBank, SwitchingOffKeepsTheBoxAndOnAgainStartsAfresh)
{
    Info().SetRewardTotalCount(900);
    // Moves the bank to the second box, so that a return to index 0 can be seen later.
    Bank().OpenNextBox(Bank().CurrentShopId());
    Info().SetRewardTotalCount(950);
    // The bank is already on, so this second call must not reset its 950 coins.
    Bank().Active();
    EXPECT_EQ(Info().RewardTotalCount(), 950);

    Bank().DisActive();
    EXPECT_EQ(Info().RewardTotalCount(), 950);
    EXPECT_EQ(Info().currentSaveBoxIndex(), 1);

    // After a switch-off the same call does start over, with the first box and its opening coins.
    Bank().Active();
    EXPECT_EQ(Info().currentSaveBoxIndex(), 0);
    EXPECT_EQ(Info().RewardTotalCount(), Bank().CurrentBox().rewardBegin);
}

// Builds a server entry whose times are counted in hours from now. Entry("piggy-1", -30, 24) began
// 30 hours ago and ended 6 hours ago.
ActivityServerConfig Entry(const std::string& id, std::int64_t fromNowHours, std::int64_t hours)
{
    const std::int64_t now = CommonUtil::ServerTimeMillsecond();
    return {.ActivityId = id,
            .ActivityType = "OPS_EVENT_TYPE_PIGGY_BANK",
            .StartTime = static_cast<std::uint64_t>(now + fromNowHours * 3'600'000),
            .EndTime = static_cast<std::uint64_t>(now + (fromNowHours + hours) * 3'600'000),
            .Config = R"({"activityconfig": [{"playerMinLevel": 1}]})"};
}

TEST_F(PiggyBank, TheServersListKeepsTheBankUntilItHasShownItsEnd)
{
    Bank().SetAcitivityConfigs({Entry("piggy-1", -1, 24)}, true);
    Info().SetRewardTotalCount(640);
    // The same id with a later end is still the same bank, so its coins stay.
    Bank().SetAcitivityConfigs({Entry("piggy-1", -1, 48)}, true);
    EXPECT_EQ(Info().RewardTotalCount(), 640);
    EXPECT_TRUE(Bank().isActiveStart());

    // Past its end it is switched off, and a newer one waits for its end notice.
    Bank().SetAcitivityConfigs({Entry("piggy-1", -30, 24), Entry("piggy-2", -1, 24)}, true);
    EXPECT_FALSE(Bank().isActiveStart());
    // The id of the bank that was switched off is kept, so that its end notice can still be shown.
    EXPECT_EQ(Bank().NotShowEndActivityId, "piggy-1");
    Bank().SetAcitivityConfigs({Entry("piggy-2", -1, 24)}, true);
    EXPECT_EQ(Bank().currentActId(), "piggy-1");

    // Once the end notice counts as shown, the same list that was held back above brings in the
    // newer bank.
    Info().SetIsShowClosePanel(true);
    Bank().SetAcitivityConfigs({Entry("piggy-2", -1, 24)}, true);
    EXPECT_EQ(Bank().currentActId(), "piggy-2");
    EXPECT_TRUE(Bank().needShowOpenPanel());
    PiggyBankActivityMgr::onePassConfig.reset();
}

TEST_F(PiggyBank, TheWayHomeGoesOnOnceHoweverThePanelAfterAWinIsLeft)
{
    for (const bool fromOutside : {false, true}) {
        // Declared inside the loop and captured by reference, so the panel has to be gone before
        // this pass of the loop ends.
        int goneOn = 0;
        const Handle<UIWindow> panel = UIManager::Instance().OpenWindow(
            "GamePigBankEndGamePanel", {GamePigBankEndGamePanelController::Continuation{[&goneOn] { ++goneOn; }}});
        RunSeconds(2);
        if (fromOutside)
            UIManager::Instance().CloseWindow("GamePigBankEndGamePanel", true);
        else
            panel->OnBack();
        RunFrames(2);
        // Exactly one call: none would leave the player stuck after the win, and two would start
        // the way home twice.
        EXPECT_EQ(goneOn, 1) << fromOutside;
    }
}

TEST_F(PiggyBank, TheOpeningNoticeSwitchesTheBankOnOnlyWhenOpenedAsTheNotice)
{
    constexpr char kNotice[] = "GamePigBankOpenPanel";
    Bank().DisActive();
    std::vector<bool> raised;
    // The subscription is kept in a variable for the length of the test. It is declared after the
    // list that its callback fills, so it is destroyed first and cannot write into a list that is
    // gone.
    const Subscription onEvent =
        EventBusManager::Subscribe(EventManagerType::PiggyBankActivityEvent,
                                   [&](const std::any& on) { raised.push_back(std::any_cast<bool>(on)); });

    // Opened without an argument, the panel raises the event when its button closes it, but it
    // neither switches the bank on nor counts as shown.
    UIManager::Instance().OpenWindow(kNotice)->Child<Button>("BaseBoard/CloseButton")->Click();
    RunFrames(2);
    EXPECT_FALSE(Bank().isActiveStart());
    EXPECT_FALSE(Info().IsShowOpenPanel());
    EXPECT_EQ(raised, std::vector{true});

    // The argument true marks the opening as the notice. The same button now also switches the
    // bank on and sets both marks, and a second event follows.
    UIManager::Instance().OpenWindow(kNotice, {true})->Child<Button>("BaseBoard/CloseButton")->Click();
    RunFrames(2);
    EXPECT_TRUE(Bank().isActiveStart());
    EXPECT_TRUE(Info().IsShowOpenPanel());
    EXPECT_TRUE(Info().IsShowAnim());
    EXPECT_EQ(raised, (std::vector{true, true}));
}

TEST_F(PiggyBank, TheBackKeyOnlyClosesItsNoticesAndPanel)
{
    // Bank and mark are cleared first, so that a change made by the back key would show.
    Bank().DisActive();
    Info().SetIsShowAnim(false);
    std::vector<bool> raised;
    const Subscription onEvent =
        EventBusManager::Subscribe(EventManagerType::PiggyBankActivityEvent,
                                   [&](const std::any& on) { raised.push_back(std::any_cast<bool>(on)); });

    // The close button raises the event even on a plain opening, as the test above shows; the back
    // key must not.
    EXPECT_TRUE(UIManager::Instance().OpenWindow("GamePigBankOpenPanel")->OnBack());
    RunFrames(2);
    EXPECT_FALSE(UIManager::Instance().GetUIWindow("GamePigBankOpenPanel"));
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(Info().IsShowAnim());

    // Left by the back key, the end notice keeps what the bank holds.
    Bank().Active();
    Info().SetRewardTotalCount(700);
    // Drops whatever switching the bank on may have raised, so the last check covers the end
    // notice alone.
    raised.clear();
    EXPECT_TRUE(UIManager::Instance().OpenWindow("GamePigBankPanel", {true})->OnBack());
    RunFrames(2);
    EXPECT_FALSE(UIManager::Instance().GetUIWindow("GamePigBankPanel"));
    EXPECT_TRUE(Bank().isActiveStart());
    EXPECT_EQ(Info().RewardTotalCount(), 700);
    EXPECT_TRUE(raised.empty());
}

TEST_F(PiggyBank, ItsNoticeNamesTheBoxAndItsRulesPageNone)
{
    // Stands in for the analytics receiver and keeps each report it is sent, in order.
    struct Listener final : AubrellBIBase {
        void OpsEventActionBI(const OpsEventReport& report) override { heard.push_back(report); }
        std::vector<OpsEventReport> heard;
    };
    // The listener is handed over to AubrellCommon, which owns it from here on. The list is
    // reached through its m_BI, and the cast holds because that is the object just set.
    AubrellCommon::Instance().SetInstances(std::make_unique<Listener>());
    const auto& heard = static_cast<Listener&>(*AubrellCommon::Instance().m_BI).heard;
    Info().SetRewardTotalCount(250);

    UIManager::Instance().OpenWindow("GamePigBankOpenPanel");
    UIManager::Instance().OpenWindow("GamePigBankRulesPanel");
    RunFrames(2);
    // The loop below uses the index of a report for kExpected as well, so a third report would
    // read past its end.
    ASSERT_EQ(heard.size(), 2u);
    const struct {
        OpsEventAction action;
        std::string data1;
        std::string data2;
        // The notice counts as opened by the game and carries the box id and the 250 saved coins
        // as text. The rules page counts as opened by the player and carries neither.
        bool isAuto;
    } kExpected[] = {
        {OpsEventAction::PopEventPromotion, std::to_string(Bank().CurrentSaveBoxId()), "250", true},
        {OpsEventAction::PopHelp, "", "", false},
    };
    for (std::size_t index = 0; index < heard.size(); ++index) {
        const auto& [action, data1, data2, isAuto] = kExpected[index];
        EXPECT_EQ(heard[index].action, action) << index;
        EXPECT_EQ(heard[index].data1, data1) << index;
        EXPECT_EQ(heard[index].data2, data2) << index;
        EXPECT_EQ(heard[index].isAuto, isAuto) << index;
        EXPECT_EQ(heard[index].eventId, "piggy-1") << index;
        EXPECT_EQ(heard[index].eventType, OpsEventType::PiggyBank) << index;
    }
}

// Needs no booted game: the text comes from the box's discount alone. The fraction is multiplied
// by 100 and shown without needless zeros, so "0.125" gives 12.5% and "0.6" gives 60%. An empty
// discount reads as 0.
TEST(PiggyBankLook, ShowsThePriceCutAsAPercentage)
{
    const struct {
        const char* discount;
        const char* shown;
    } kCases[] = {{"0.6", "60% OFF"}, {"0.35", "35% OFF"}, {"0.125", "12.5% OFF"}, {"", "0% OFF"}};
    for (const auto& [discount, shown] : kCases) {
        TableProofBox box;
        box.boxPriceDiscount = discount;
        EXPECT_EQ(PiggyBankLook::DiscountText(box), shown);
    }
}

} // namespace
} // namespace lorimel
