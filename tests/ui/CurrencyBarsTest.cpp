/*
 * Opens six windows in turn over one prepared inventory and checks that the currency bar in each
 * shows the same thing. The inventory is set once, before the loop, so no window may change the
 * counts on display. Each window is found by its name and cleared before the next one opens.
 */
#include "ui/WindowTest.h"

#include "engine/ui/graphics/Image.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/reward/AddGoodData.h"
#include "ui/reward/RewardRow.h"

namespace lorimel {
namespace {

using CurrencyBarsTest = WindowTest;

TEST_F(CurrencyBarsTest, EveryBarGroupsTheDigitsAndShowsEndlessLivesAlike)
{
    MUserInfoManager& player = MUserInfoManager::Instance();
    player.SetGoodsCount(GoodId::Coin, 1175);
    player.SetGoodsCount(GoodId::Star, 1234);
    player.AddGoods(GoodId::InfiniteEnergy, 3600, AubrellPos{});
    // The win panel is given the counts from before its gains, so they are set to what the
    // inventory holds.
    const RewardList won{{.type = GoodId::Star, .beforeValue = 1234}, {.type = GoodId::Coin, .beforeValue = 1175}};

    const std::pair<std::string, std::function<void()>> kWindows[] = {
        {"GameWinPanel", [&] { UIManager::Instance().OpenWindow("GameWinPanel", {won}); }},
        {"GameTask", [] { UIManager::Instance().OpenWindow("GameTask"); }},
        {"GameCommonReward", [] { PopWindowBuilder::Instance().ShowRewards(RewardRow::Parse("3001,1"), {}); }},
        {"GameTaskReward",
         [] {
             PopWindowBuilder::Instance().Pop(PopName::GameTaskReward, {RewardRow::Parse("3001,1"), RewardCallback{}});
         }},
        {"UISpin", [] { UIManager::Instance().OpenWindow("UISpin"); }},
        {"UIKittyFeeder", [] { UIManager::Instance().OpenWindow("UIKittyFeeder"); }},
    };
    for (const auto& [name, open] : kWindows) {
        SCOPED_TRACE(name);
        open();
        RunSeconds(1);
        const Handle<PublicTitleBar> bar = Window(name)->Child<PublicTitleBar>("UICurrencyGroup");
        EXPECT_EQ(bar->CoinText()->Text(), "1,175");
        EXPECT_EQ(bar->StarText()->Text(), "1,234");
        // Endless lives have no number to show, so the count is blank and the icon changes
        // instead.
        EXPECT_EQ(bar->EnergyText()->Text(), "");
        EXPECT_EQ(bar->EnergyIcon()->GetSprite(), StoreManager::Instance().GetResourceIcon(GoodId::InfiniteEnergy));
        // One second into the hour of endless lives the countdown is just under 60 minutes;
        // checking only the minutes spares the test the exact second.
        EXPECT_EQ(bar->CountDownText()->Text().substr(0, 2), "59");
        UIManager::Instance().ClearAllWindows();
        RunFrames(2);
    }
}

} // namespace
} // namespace lorimel
