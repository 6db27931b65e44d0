/*
 * Opens the win streak's offer over a started level and checks that every way out listed here
 * settles the level's answer. The fixture sets the coins and a waiting answer before it opens the
 * window; the test then buys or not, closes the window from outside and compares answer and coins.
 */
#include "liveops/streak/GameWinStreekRecommentPanelController.h"
#include "match/flow/LevelScreenTest.h"

namespace lorimel {
namespace {

using Answer = SessionInfo::SelectMoveBooster;

constexpr char kOffer[] = "GameWinStreekRecommentPanel";
constexpr int kPrice = 100;

class StreakOfferTest : public LevelScreenTest {
protected:
    // The answer goes back to Wait before the window opens, so a result left by the case before
    // cannot pass for this one's.
    Handle<UIWindow> OpenOffer(int coins)
    {
        User().SetGoodsCount(GoodId::Coin, coins);
        Session().selectMoveBoosterResult = Answer::Wait;
        const Handle<UIWindow> offer = Open(kOffer, {0});
        RunFrames(2);
        return offer;
    }
};

TEST_F(StreakOfferTest, NoWayOutLeavesTheLevelWaitingOrLosesWhatWasPaid)
{
    Start("R R G G");
    const struct {
        const char* way;
        int coins;
        bool buys;
        Answer answer;
        int coinsAfter;
    } kCases[] = {
        {"bought", 500, true, Answer::Use, 500 - kPrice},
        {"closed from outside", 500, false, Answer::UnUse, 500},
        {"too few coins, then closed", kPrice - 1, true, Answer::UnUse, kPrice - 1},
    };
    for (const auto& [way, coins, buys, answer, coinsAfter] : kCases) {
        const Handle<UIWindow> offer = OpenOffer(coins);
        // With 99 coins the tap cannot pay, so the answer has to come from the close below.
        if (buys)
            Click(offer, "BuyItemButton/GreenImage");
        RunFrames(2);
        // After a purchase this close must leave Use standing.
        UIManager::Instance().CloseWindow(kOffer, true);
        RunFrames(2);
        EXPECT_EQ(Session().selectMoveBoosterResult, answer) << way;
        EXPECT_EQ(User().GetCoins(), coinsAfter) << way;
        UIManager::Instance().CloseWindow("GameShopPanel", true);
        RunFrames(2);
    }
}

} // namespace
} // namespace lorimel
