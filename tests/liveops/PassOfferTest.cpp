/*
 * Opens the pass's offer and its banner over a started level and checks what they leave behind.
 * The offer test sets the coins and a waiting answer before the window opens, taps a button or
 * none, closes the window from outside, and then reads the answer and the coins. The banner tests
 * move time on in frames and look for the window shortly before and after its time is up.
 */
#include "liveops/pass/GameOnePassRecommentPanelController.h"
#include "match/flow/LevelScreenTest.h"

namespace lorimel {
namespace {

using Answer = SessionInfo::SelectMoveBooster;

constexpr char kOffer[] = "GameOnePassRecommentPanel";
constexpr int kPrice = 100;
/// No video is offered after the first retry, so giving up ends the level.
constexpr int kLaterRetry = 1;

using PassOfferTest = LevelScreenTest;

TEST_F(PassOfferTest, NoWayOutLeavesTheLevelWaitingOrLosesWhatWasPaid)
{
    Start("R R G G");
    const struct {
        const char* way;
        int coins;
        const char* tap;
        Answer answer;
        int coinsAfter;
    } kCases[] = {
        {"bought", 500, "BuyItemButton/GreenImage", Answer::Use, 500 - kPrice},
        {"given up", 500, "BaseBoard/CloseButton", Answer::UnUse, 500},
        {"closed from outside", 500, nullptr, Answer::UnUse, 500},
        {"too few coins, then closed", kPrice - 1, "BuyItemButton/GreenImage", Answer::UnUse, kPrice - 1},
    };
    for (const auto& [way, coins, tap, answer, coinsAfter] : kCases) {
        User().SetGoodsCount(GoodId::Coin, coins);
        Session().selectMoveBoosterResult = Answer::Wait;
        const Handle<UIWindow> offer = Open(kOffer, {kLaterRetry});
        RunFrames(2);
        if (tap)
            Click(offer, tap);
        RunFrames(2);
        // This close also follows a purchase, where the answer must stay Use and not fall back to
        // UnUse.
        UIManager::Instance().CloseWindow(kOffer, true);
        RunFrames(2);
        EXPECT_EQ(Session().selectMoveBoosterResult, answer) << way;
        EXPECT_EQ(User().GetCoins(), coinsAfter) << way;
        // A shop panel left open by the tap would still stand there in the next case.
        UIManager::Instance().CloseWindow("GameShopPanel", true);
        RunFrames(2);
    }
}

TEST_F(PassOfferTest, TheBannerIsGoneThreeSecondsAfterItOpensHoweverSlowItsFrames)
{
    constexpr char kBanner[] = "GameOnePassTopPanel";
    constexpr float kSlowFrame = 0.1f;
    Start("R R G G");
    Open(kBanner);
    // 28 frames of 0.1 s make 2.8 s, just short of the limit; the 4 frames below bring it to 3.2
    // s.
    RunFrames(28, kSlowFrame);
    EXPECT_TRUE(Window(kBanner));
    RunFrames(4, kSlowFrame);
    EXPECT_FALSE(Window(kBanner));
}

TEST_F(PassOfferTest, TheBannerIsReadForItsTimeAndThenGoesAtOnce)
{
    constexpr char kBanner[] = "GameOnePassTopPanel";
    Start("R R G G");
    // 0.8 s to come in and be read, then a stay of 0.7 counted in frames: 35 of them.
    Open(kBanner);
    // 1.3 s lies within the 1.5 s that both spans make together, and the 0.2 s below reaches their
    // end.
    RunSeconds(1.3f);
    EXPECT_TRUE(Window(kBanner));
    RunSeconds(0.2f);
    EXPECT_FALSE(Window(kBanner));
}

} // namespace
} // namespace lorimel
