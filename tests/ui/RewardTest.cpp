/*
 * Follows rewards from the call that shows them to the moment they land. Ordinary goods are
 * credited at once, while the currency bar goes on showing the old counts until they reach it, and
 * the callback comes as the window leaves. Other tests claim prizes, which pass through the same
 * reward window, or drive the bar, the flying copies and the countdown by themselves. Many waits
 * are chosen to fall between two steps of the animation, so a change to its timing changes what
 * they see.
 */
#include "ui/WindowTest.h"

#include "engine/ui/Canvas.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/reward/AddGoodAnimHelper.h"
#include "ui/reward/FlyEffectManager.h"
#include "ui/reward/RewardRow.h"
#include "ui/reward/UIPublicRewardController.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/window/UIRoot.h"

namespace lorimel {
namespace {

constexpr char kRewards[] = "GameCommonReward";
constexpr char kContinue[] = "ContinueGroup/ContinueButton";
constexpr char kPrize[] = "UIPublicRewardBest";

class RewardTest : public WindowTest {
protected:
    static MUserInfoManager& Player() { return MUserInfoManager::Instance(); }
    static Handle<PublicTitleBar> Bar() { return Window(kRewards)->Child<PublicTitleBar>("UICurrencyGroup"); }

    // Each call leaves a callback that adds one to finished_, so a test can tell how many showings
    // have ended.
    void ShowRewards(std::string_view rewards)
    {
        PopWindowBuilder::Instance().ShowRewards(RewardRow::Parse(rewards), [this](int) { ++finished_; });
    }

    // The first tap claims the prize and brings up the reward window, the second sends its goods
    // off, and the wait sees that window closed.
    void ClaimPrize()
    {
        Tap(kPrize, "UIPublicRewardBest/ConfirmButton");
        Tap(kRewards, kContinue);
        RunSeconds(1.5f);
    }

    int finished_ = 0;
};

TEST_F(RewardTest, GoodsAreCreditedOnceAndFlyToTheirCounters)
{
    Player().SetGoodsCount(GoodId::Coin, 1000);
    const int gloves = Player().GetGoodsCount(GoodId::Hammer);
    // A row is a type and an amount, and rows are parted by semicolons: 200 coins, 3600 seconds of
    // endless lives and 2 hammers.
    ShowRewards("1001,200;1004,3600;3001,2");
    // The inventory has 1000 + 200 already, but the bar keeps 1,000 until the coins land.
    EXPECT_EQ(Player().GetCoins(), 1200);
    EXPECT_EQ(Bar()->CoinText()->Text(), "1,000");
    EXPECT_EQ(TextOf(kRewards, "RewardGroup/InfiniteEnergy/QuantityText"), "1H");
    EXPECT_FALSE(Window(kRewards)->Child("MatchGoods")->ActiveSelf()) << "the level shows only once goods fly to it";

    Tap(kRewards, kContinue);
    // Late enough for the goods to have landed, early enough for the window to be still open; it
    // is gone 0.5 s later.
    RunSeconds(0.9f);
    const Handle<UIWindow> window = Window(kRewards);
    EXPECT_TRUE(window->Child("MatchGoods")->ActiveSelf());
    const std::pair<const char*, Handle<SceneObject>> flights[] = {{"RewardGroup/Coin", Bar()->CoinButton()},
                                                                   {"RewardGroup/InfiniteEnergy", Bar()->HeartButton()},
                                                                   {"RewardGroup/Hammer", window->Child("MatchGoods")}};
    for (const auto& [item, counter] : flights)
        EXPECT_LT(glm::distance(window->Child(item)->Position(), counter->Position()), 0.01f) << item;
    EXPECT_EQ(Bar()->CoinText()->Text(), "1,200");
    EXPECT_EQ(TimesHeard(Sound::AddCoin), 1);
    EXPECT_EQ(finished_, 0);

    RunSeconds(0.5f);
    // A handle to a destroyed window turns false, so the one taken earlier tells that it is gone.
    EXPECT_FALSE(window);
    EXPECT_EQ(finished_, 1);
    // Landing adds nothing to the inventory a second time.
    EXPECT_EQ(Player().GetCoins(), 1200);
    EXPECT_EQ(Player().GetGoodsCount(GoodId::Hammer), gloves + 2);
}

TEST_F(RewardTest, AnItemStandsAboveEveryWindowAndFliesInItsGlowWithoutItsAmount)
{
    ShowRewards("1001,200");
    const Handle<SceneObject> coin = Window(kRewards)->Child("RewardGroup/Coin");
    const Handle<Canvas> canvas = coin->GetComponent<Canvas>();
    ASSERT_TRUE(canvas) << "it is drawn in front from the start";
    EXPECT_GE(canvas->SortingOrder(), UIRoot::kFlyingOrder);

    Tap(kRewards, kContinue);
    // Midway through the flight: the item has begun to shrink and has not been removed yet.
    RunSeconds(0.4f);
    EXPECT_FALSE(coin->Require("QuantityText")->ActiveSelf());
    EXPECT_TRUE(coin->Require("BgImage")->ActiveSelf());
    EXPECT_FALSE(coin->Require("AwardImage/AwardEffect")->ActiveSelf());
    EXPECT_LT(coin->LocalScale().x, 1);
    EXPECT_FALSE(Window(kRewards)->Child("MatchGoods")->ActiveSelf()) << "no goods are on their way to the level";
}

TEST_F(RewardTest, GoodsCreditedBeforehandAreSeenToArrive)
{
    struct Counters {
        std::string coins;
        std::string stars;
        std::string lives;
        /// Lives show no count while they are infinite.
        bool infinite;
    };
    const auto read = [] {
        return Counters{Bar()->CoinText()->Text(), Bar()->StarText()->Text(), Bar()->EnergyText()->Text(),
                        Bar()->EnergyText()->Text().empty()};
    };
    const struct {
        const char* gains;
        Counters before;
        Counters after;
    } kCases[] = {
        {"1001,50;1002,2;1003,2", {"100", "3", "2", false}, {"150", "5", "4", false}},
        // Infinite lives fill the lives as well; the bar shows them full until the time arrives.
        {"1004,3600", {"100", "3", "5", false}, {"100", "3", "", true}},
    };
    for (const auto& [text, before, after] : kCases) {
        SCOPED_TRACE(text);
        Player().SetGoodsCount(GoodId::Coin, 100);
        Player().SetGoodsCount(GoodId::Star, 3);
        Player().SetGoodsCount(GoodId::Energy, 2);
        RewardList gains = RewardRow::Parse(text);
        // By reference, since the mark has to stay in the list that is shown. The goods go into
        // the inventory first, and credited then keeps the window from adding them again: 100
        // coins become 150, not 200.
        for (AddGoodData& gain : gains) {
            Player().AddGoods(gain.type, gain.addValue, AubrellPos{});
            gain.credited = true;
        }
        PopWindowBuilder::Instance().ShowRewards(gains);
        const Counters shown = read();
        EXPECT_EQ(std::tie(shown.coins, shown.stars, shown.lives, shown.infinite),
                  std::tie(before.coins, before.stars, before.lives, before.infinite));

        Tap(kRewards, kContinue);
        RunSeconds(0.9f);
        const Counters landed = read();
        EXPECT_EQ(std::tie(landed.coins, landed.stars, landed.lives, landed.infinite),
                  std::tie(after.coins, after.stars, after.lives, after.infinite));
        // Lets the window close before the next case resets the counts.
        RunSeconds(1);
    }
}

TEST_F(RewardTest, TheWindowCanBeLeftWithoutGoodsAndTakesInGoodsThatComeLate)
{
    ShowRewards("");
    // With nothing to fly, the tap closes the window without a wait.
    Tap(kRewards, kContinue);
    EXPECT_FALSE(Window(kRewards));
    EXPECT_EQ(finished_, 1);

    ShowRewards("1001,5");
    Tap(kRewards, kContinue);
    // Comes while the first coins are under way. The window then stays for the new goods and needs
    // another tap, and both callbacks run: 1 + 2 = 3.
    ShowRewards("1002,1");
    RunSeconds(2);
    Tap(kRewards, kContinue);
    RunSeconds(1.5f);
    EXPECT_FALSE(Window(kRewards));
    EXPECT_EQ(finished_, 3);
}

TEST_F(RewardTest, APrizeIsCreditedByItsClaimUnlessTheCallerDidSo)
{
    Player().SetGoodsCount(GoodId::Coin, 0);
    const auto show = [this](int coins, bool credited) {
        UIPublicRewardController::Show(
            {.viewType = RewardViewType::Best, .rewards = {{GoodId::Coin, coins}}, .credited = credited},
            [this] { ++finished_; });
    };
    show(300, false);
    // Waits its turn behind the first prize. The test has added no 40 coins itself, so had the
    // flag been ignored, the count would end at 340 instead of 300.
    show(40, true);
    EXPECT_EQ(Player().GetCoins(), 0);

    ClaimPrize();
    EXPECT_EQ(Player().GetCoins(), 300);
    EXPECT_EQ(TextOf(kPrize, "UIPublicRewardBest/RewardGroup/SubLowerRewardCellGroup/RewardCell1/QuantityText"), "40");

    ClaimPrize();
    EXPECT_EQ(Player().GetCoins(), 300);
    EXPECT_EQ(finished_, 2);
    // A closed prize window still exists and is only marked as closed, unlike the reward window,
    // whose handle turns false.
    EXPECT_FALSE(Window(kPrize)->mIsOpen);
}

TEST_F(RewardTest, TheBackKeyClaimsAPrizeAndLandsItsGoods)
{
    constexpr char kCells[] = "UIPublicRewardBest/RewardGroup/SubLowerRewardCellGroup/";
    Player().SetGoodsCount(GoodId::Coin, 0);
    UIPublicRewardController::Show(
        {.viewType = RewardViewType::Best, .rewards = {{GoodId::Coin, 1500}, {GoodId::InfiniteEnergy, 900}}},
        [this] { ++finished_; });
    EXPECT_EQ(TextOf(kPrize, std::string(kCells) + "RewardCell1/QuantityText"), "1500");
    EXPECT_EQ(TextOf(kPrize, std::string(kCells) + "RewardCell2/QuantityText"), "15M");

    RunSeconds(kSettleSeconds);
    // The first Back claims the prize and opens the reward window over it; the second, further
    // down, sends the goods off and closes that window.
    EXPECT_TRUE(UIManager::Instance().Back());
    EXPECT_EQ(Player().GetCoins(), 1500);
    EXPECT_EQ(TextOf(kRewards, "RewardGroup/Coin/QuantityText"), "x1500");
    EXPECT_EQ(TextOf(kRewards, "RewardGroup/InfiniteEnergy/QuantityText"), "15M");
    EXPECT_EQ(TimesHeard(Sound::DayRewardOpen), 1) << "the prize's fanfare, and none from the reward window";
    EXPECT_TRUE(Window(kPrize)->Child(std::string(kCells) + "RewardCell1")->ActiveInHierarchy())
        << "the prize stays as it was beneath the reward window";

    EXPECT_TRUE(UIManager::Instance().Back());
    RunSeconds(1.5f);
    EXPECT_FALSE(Window(kRewards));
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(Window(kPrize)->mIsOpen);
    EXPECT_EQ(Player().GetCoins(), 1500);
}

TEST_F(RewardTest, AClickableBarFollowsTheInventoryUnlessAskedToWait)
{
    ShowRewards("");
    for (const char* counter : {"EnergyButton", "CoinButton", "StarButton"})
        EXPECT_TRUE(Window(kRewards)
                        ->Child(fmt::format("UICurrencyGroup/{}/BackgroundImage/PlussImage", counter))
                        ->ActiveInHierarchy())
            << "the plus marks show whether the bar takes taps or not: " << counter;
    Bar()->SetClicked(true);
    Player().SetGoodsCount(GoodId::Coin, 1234567);
    Player().SetGoodsCount(GoodId::Energy, 5);
    EXPECT_EQ(Bar()->CoinText()->Text(), "1,234,567");
    EXPECT_EQ(Bar()->CountDownText()->Text(), "Full");

    // The final true asks the bar to wait: the inventory moves to 1,234,568 and the text does not.
    Player().AddCoin(1, AubrellPos{}, true);
    EXPECT_EQ(Bar()->CoinText()->Text(), "1,234,567");

    Tap(kRewards, "UICurrencyGroup/EnergyButton");
    EXPECT_TRUE(ToastManager::Instance().Owner().GetComponentInChildren<CustomMessage>());

    // Three seconds of endless lives blank the count, and after four it is back at 5.
    Player().AddGoods(GoodId::InfiniteEnergy, 3, AubrellPos{});
    EXPECT_EQ(Bar()->EnergyText()->Text(), "");
    RunSeconds(4);
    EXPECT_EQ(Bar()->EnergyText()->Text(), "5");
}

TEST_F(RewardTest, TheFlyInRollsLivesNoFurtherThanFull)
{
    ShowRewards("");
    const auto helper = Window(kRewards)->Child("RewardGroup")->AddComponent<AddGoodAnimHelper>();
    helper->initView(Bar(), Window(kRewards)->Child("MatchGoods"));
    // 4 and 3 would make 7, but the roll stops at the full 5.
    helper->SetGoodDatas({{GoodId::Energy, 4, 3}, {GoodId::Hammer, 0, 1}});
    helper->playAnim([this] { ++finished_; });
    RunSeconds(2.7f);
    EXPECT_EQ(Bar()->EnergyText()->Text(), "5");
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(helper->Owner().ChildCount(), 0);
}

TEST_F(RewardTest, FlyingCopiesLandOneAfterAnotherAndCallBackOnce)
{
    const Handle<SceneObject> sky = SceneObject::Create("Sky");
    const Handle<SceneObject> star = SceneObject::Create("Star");
    const float seconds = FlyEffectManager::Instance().FlyTransform(
        {1, 1, 0}, {4, 3, 0}, star, {}, sky, [this] { ++finished_; }, 3, 0.5f, FlyType::Arc);
    // The returned time reaches past the callback, which comes between 1.4 and 1.6 s, as the last
    // copy arrives; by 2.2 s the copies have been removed.
    EXPECT_EQ(seconds, 2);
    RunSeconds(1.4f);
    EXPECT_EQ(finished_, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(finished_, 1);
    EXPECT_LT(glm::distance(sky->Children().back()->Position(), Vec3{4, 3, 0}), 0.001f);
    RunSeconds(0.6f);
    EXPECT_EQ(sky->ChildCount(), 0);
    EXPECT_EQ(std::ranges::count(heard_, "add_coins"), 1);
}

TEST_F(RewardTest, ACountdownFollowsTheClockAndFinishesOnce)
{
    ShowRewards("");
    const Handle<LabelBase> label = Bar()->CountDownText();
    // Two days, five hours and 30 seconds. Advancing by the days and hours leaves 30 seconds; the
    // next 60 overshoot the end by 30, where the text has to stop at 00:00 and finished has to
    // fire once, though several frames follow.
    CountdownLabel::On(label->OwnerHandle()).RunFor(2 * 86400 + 5 * 3600 + 30).finished.Add([this] { ++finished_; });
    EXPECT_EQ(label->Text(), "2d 05h");
    TheClock().Advance(2 * 86400 + 5 * 3600);
    RunFrames();
    EXPECT_EQ(label->Text(), "00:30");
    TheClock().Advance(60);
    RunFrames(5);
    EXPECT_EQ(label->Text(), "00:00");
    EXPECT_EQ(finished_, 1);
}

} // namespace
} // namespace lorimel
