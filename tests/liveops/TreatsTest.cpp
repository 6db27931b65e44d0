/*
 * Checks the smaller rewards around the levels: the draw of treasure levels and goods, the chest's
 * gift of lives, the cat's feeding rounds and videos, and the prize wheel. The draw is tested as
 * plain functions without a booted game. The other cases write to the player's goods or to the
 * stored records first, then call the feature or open its window, since the windows take their
 * state from these as they open.
 */
#include "engine/animation/clip/Animator.h"
#include "engine/time/DateTime.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLife.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/cat/KittySubSystem.h"
#include "liveops/treasure/GameChestRewardPanelController.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "liveops/wheel/PrizeWheel.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageSpin.h"
#include "support/GameTest.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/window/UIManager.h"

#include <fmt/format.h>

#include <set>

namespace lorimel {
namespace {

using Treats = GameTest;

TEST(TreasureDraw, FollowsTheSequenceWithoutRepeatsOrTheLastLevel)
{
    // Seven levels whose difficulty goes round 1, 2, 3: ids 1, 4 and 7 get 1, ids 2 and 5 get 2,
    // ids 3 and 6 get 3.
    std::vector<TableLevelInfo> levels(7);
    for (int id = 1; TableLevelInfo & level : levels) {
        level.id = id++;
        level.difficulty = (level.id - 1) % 3 + 1;
    }

    // Level 7 was the last one and is barred, which leaves 1 and 4 for difficulty 1. The order
    // within a pair is random, so the checks compare sets.
    const auto run = RandomLevelHelper::RandomLevels(levels, 7, std::vector{1, 3, 9, 1, 3});
    ASSERT_TRUE(run);
    EXPECT_EQ((std::set{(*run)[0], (*run)[3]}), (std::set{1, 4}));
    EXPECT_EQ((std::set{(*run)[1], (*run)[4]}), (std::set{3, 6}));
    // No level has difficulty 9, so that place stays 0. Together with the ten places after the
    // five steps that makes 11 zeros.
    EXPECT_EQ(std::ranges::count(*run, 0), 11);

    // Three levels of difficulty 1 are asked for and two are left, so there is no run at all. The
    // sixteen steps below are more than a run's fifteen places.
    EXPECT_FALSE(RandomLevelHelper::RandomLevels(levels, 7, std::vector{1, 1, 1}));
    EXPECT_FALSE(RandomLevelHelper::RandomLevels(levels, 7, std::vector(16, 0)));
}

TEST(TreasureDraw, CountsComeFromTheStepsAndTheEnd)
{
    // The end can come up even if the steps miss it: 1 to 4 by 2 gives 1, 3 and 4. With a start
    // above the end, or a step of 0, just the two ends remain.
    const struct {
        int start, end, step;
        std::set<int> counts;
    } kCases[] = {{1, 5, 2, {1, 3, 5}}, {1, 4, 2, {1, 3, 4}}, {5, 5, 1, {5}}, {7, 3, 2, {3, 7}}, {1, 9, 0, {1, 9}}};
    for (const auto& [start, end, step, counts] : kCases) {
        // The picks are random, so many rolls are gathered. Comparing whole sets finds a count
        // that is missing as well as one that should not occur.
        std::set<int> seen;
        for (int roll = 0; roll < 200; ++roll)
            seen.insert(RandomLevelHelper::RandomCountByStep(start, end, step));
        EXPECT_EQ(seen, counts) << start << " to " << end << " by " << step;
    }
}

TEST(TreasureDraw, OnlyTheFirstRollOfEachEntryIsRead)
{
    EXPECT_TRUE(RandomLevelHelper::ParseGoods("").empty());
    // The double bar separates entries, and within an entry the first id and count are taken. The
    // second entry gives one rocket, and its 3001,2 is passed over.
    EXPECT_EQ(RandomLevelHelper::ParseGoods("1001,50||2001,1,3001,2"),
              (std::vector<ItemData>{{GoodId::Coin, 50}, {GoodId::Rocket, 1}}));
}

TEST_F(Treats, OnlyAReadableStartOfTodayHoldsTheNextRunBack)
{
    // One second after midnight is the earliest kind of start that counts for today; one minute
    // before midnight belongs to yesterday. Text that is no date must not block the run.
    EXPECT_TRUE(GameTreasureMgr::todayAlreadyOpen(DateTime::Today().AddSeconds(1).Format()));
    for (const std::string& start : {DateTime::Today().AddMinutes(-1).Format(), std::string{}, std::string{"noon"}})
        EXPECT_FALSE(GameTreasureMgr::todayAlreadyOpen(start)) << start;
}

TEST_F(Treats, TheLastChestsLivesWithoutEndLeaveTheLivesAsTheyAre)
{
    constexpr int kLastChest = 3;
    MUserInfoManager& player = MUserInfoManager::Instance();
    // A single life, so that a gift of lives added to the count would show.
    player.SetGoodsCount(GoodId::Energy, 1);
    ASSERT_FALSE(MLife::InfiniteLife());
    const int group = CachedTable<TableLevelGroup>::Find(1)->reward_group_3;
    int claimed = 0;
    const ChestRewardObj chest{.type = kLastChest, .randomGoodGroupId = group, .action = [&](int) { ++claimed; }};
    UIManager::Instance().OpenWindow("GameChestRewardPanel", {chest});
    RunFrames(2);
    // The endless lives are in force as soon as the panel is open, before its button is tapped.
    // The tap then calls the chest's action once.
    EXPECT_TRUE(MLife::InfiniteLife());
    EXPECT_EQ(player.GetEnergys(), 1);
    UIManager::Instance().GetUIWindow("GameChestRewardPanel")->Child<Button>("btn_confirm/GreenImage")->Click();
    RunFrames(2);
    EXPECT_EQ(claimed, 1);
}

TEST_F(Treats, TheCatsRoundHasSixStagesThatFitItsWindow)
{
    KittySubSystem& kitty = KittySubSystem::Instance();
    // The seventh call checks that the round goes from stage 6 back to 1.
    for (const int stage : {1, 2, 3, 4, 5, 6, 1}) {
        EXPECT_EQ(kitty.AddStage(), stage);
        EXPECT_LE(std::ssize(kitty.GetCurrentReward()), KittySubSystem::StageCount);
    }
}

TEST_F(Treats, TheCatsVideosRunOutForTheDay)
{
    KittySubSystem& kitty = KittySubSystem::Instance();
    // The day's first question is answered with no but starts the count, so the second one gets a
    // yes.
    EXPECT_FALSE(kitty.CheckRV());
    EXPECT_TRUE(kitty.CheckRV());
    for (int video = 0; video < kitty.GetMaxRVCount(); ++video)
        kitty.CountRV();
    EXPECT_EQ(kitty.GetLeftRVCount(), 0);
    EXPECT_FALSE(kitty.CheckRV());
}

TEST_F(Treats, TheCatsCoolDownShowsItsWholeSecondsCut)
{
    constexpr std::int64_t kSinceVideoMs = 400; // 299.6 s of a 300 s cool-down are left.
    KittySubSystem& kitty = KittySubSystem::Instance();
    kitty.CheckRV(); // Today's first look starts the day's count.
    // The record keeps the time as text in milliseconds, so the number is converted before it is
    // stored.
    kitty.GetStorage().lastVideoShowTick = std::to_string(DateTime::UtcNow().ToUnixMilliseconds() - kSinceVideoMs);
    const auto feeder = UIManager::Instance().OpenWindow("UIKittyFeeder");
    RunFrames(2);
    const auto timer = feeder->Child("KittyFeederContent/ButtonGroup/AdsFeedButtonGroup/CatFoodRVIcon/Timer");
    EXPECT_TRUE(timer->ActiveSelf());
    // 299.6 s are cut to 299, which is 4 minutes and 59 seconds; rounding would show 05:00.
    EXPECT_EQ(timer->Require<LabelBase>("Text")->Text(), "04:59");
}

TEST_F(Treats, TheWheelsLastGiftWaitsForItsSpinToBeSettled)
{
    ASSERT_EQ(CachedTable<TableWheel>::Rows().size(), PrizeWheel::kCellCount);
    const int goal = CachedTable<TableWheelProgress_Reward>::Find(2)->Open_Required_Count;
    StorageSpin& record = PrizeWheel::Record();
    // The first gift is already taken and the count stands one short of the second, so the next
    // draw reaches the goal.
    record.rewardedID = 1;
    record.totalCount = goal - 1;

    PrizeWheel::Draw(false);
    // The drawn prize is not settled yet, so the cycle must not start over, or the last gift would
    // be lost.
    EXPECT_FALSE(PrizeWheel::CheckResetSpinProgress());
    PrizeWheel::OnPrizeClaimed();
    EXPECT_FALSE(PrizeWheel::UnclaimedPrize());
    ASSERT_TRUE(PrizeWheel::DueGift());
    PrizeWheel::OnGiftClaimed(2);
    EXPECT_FALSE(PrizeWheel::DueGift());

    PrizeWheel::Settle();
    // This call does more than ask: when it answers true, it has also set the count and the gift
    // id back to 0, as the next two checks show.
    EXPECT_TRUE(PrizeWheel::CheckResetSpinProgress());
    EXPECT_EQ(record.totalCount, 0);
    EXPECT_EQ(record.rewardedID, 0);

    // A count that was passed pays nothing.
    record.totalCount = CachedTable<TableWheelProgress_Reward>::Find(1)->Open_Required_Count + 1;
    // A gift is due when the count equals its goal, so one spin past the first goal is already too
    // late.
    EXPECT_FALSE(PrizeWheel::DueGift());
}

TEST_F(Treats, AWheelsGiftBoxStandsStillUntilTheCountReachesIt)
{
    const int first = CachedTable<TableWheelProgress_Reward>::Find(1)->Open_Required_Count;
    const int last = CachedTable<TableWheelProgress_Reward>::Find(2)->Open_Required_Count;
    // The second case needs a count strictly between the two goals.
    ASSERT_LT(first + 1, last);
    const struct {
        int totalCount;
        int rewardedID;
        /// Empty for a box whose animator is off.
        std::string boxes[PrizeWheel::kGiftCount];
    } kCases[] = {
        {0, 0, {"", ""}},
        {first + 1, 1, {"UISpin_Giftbox_opened", ""}},
        // The cycle starts over as the window opens, and both boxes wait again.
        {last, 2, {"UISpin_Giftbox_idle", "UISpin_Giftbox2_idle"}},
    };
    for (const auto& [totalCount, rewardedID, boxes] : kCases) {
        SCOPED_TRACE(totalCount);
        // The record is written before the window opens, because the boxes take their state from
        // it at that moment.
        PrizeWheel::Record().totalCount = totalCount;
        PrizeWheel::Record().rewardedID = rewardedID;
        UIManager::Instance().OpenWindow("UISpin");
        RunSeconds(1);
        const Handle<UIWindow> window = UIManager::Instance().GetUIWindow("UISpin");
        for (int box = 0; box < PrizeWheel::kGiftCount; ++box) {
            const Handle<Animator> animator = window->Child<Animator>(
                fmt::format("ScheduleGroup/GiftSliderGroup/Slider/Stage{}Group/GiftGroup", box + 1));
            // An empty name in the table means that the animator must be off, so its state is
            // asked for only when it runs.
            EXPECT_EQ(animator->Enabled(), !boxes[box].empty()) << "box " << box + 1;
            if (animator->Enabled())
                EXPECT_EQ(animator->CurrentState(), boxes[box]) << "box " << box + 1;
        }
        window->CloseWindowWithinUIMgr();
        RunFrames(2);
    }
}

TEST_F(Treats, TheBarsOfTheWheelAndTheCatOnlyShowTheAmountsTheyWereGiven)
{
    MUserInfoManager& player = MUserInfoManager::Instance();
    player.SetGoodsCount(GoodId::Energy, 3);
    for (const std::string window : {"UISpin", "UIKittyFeeder"}) {
        // Set again for each window, because the case before leaves the count at 100.
        player.SetGoodsCount(GoodId::Coin, 2450);
        UIManager::Instance().OpenWindow(window);
        RunFrames(2);
        const Handle<PublicTitleBar> bar =
            UIManager::Instance().GetUIWindow(window)->Child<PublicTitleBar>("UICurrencyGroup");
        EXPECT_EQ(bar->CoinText()->Text(), "2,450") << window;
        const std::string timer = bar->CountDownText()->Text();

        // Neither the inventory nor the clock moves a bar that does not take taps.
        player.SetGoodsCount(GoodId::Coin, 100);
        // Two seconds are enough for a running countdown to change its text.
        RunSeconds(2);
        EXPECT_EQ(bar->CoinText()->Text(), "2,450") << window;
        EXPECT_EQ(bar->CountDownText()->Text(), timer) << window;
        UIManager::Instance().GetUIWindow(window)->CloseWindowWithinUIMgr();
        RunFrames(2);
    }
}

} // namespace
} // namespace lorimel
