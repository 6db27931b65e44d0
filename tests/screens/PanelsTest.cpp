/*
 * Opens windows through the pop-up builder, the window manager or a change of game state, presses
 * their buttons by path, and checks the goods, answers and windows that result. Most steps are
 * synchronous clicks; RunSeconds, RunFrames and RunUntil let the game move on where a window or
 * login needs time. The player's goods live in one shared manager, so a test sets the counts it
 * depends on before it opens a window. The login tests run against the fixture's own server and
 * follow the game from logout to loading.
 */
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/TapHold.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLoading2.h"
#include "framework/states/StateLogout.h"
#include "framework/util/Global.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "screens/lives/LivesWindow.h"
#include "server/LocalServer.h"
#include "support/GameTest.h"
#include "ui/feedback/TipMessage.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"

namespace lorimel {
namespace {

// Looks the window up anew on each call, so a test never holds on to one that a click has closed.
// A window that is gone gives a handle that tests false.
Handle<UIWindow> Window(const std::string& name)
{
    return UIManager::Instance().GetUIWindow(name);
}

// Nothing is checked on the way: the window must be open and the path, with slashes for nested
// children, must lead to a Button.
void Press(const std::string& window, std::string_view button)
{
    Window(window)->Child<Button>(button)->Click();
}

class LivesPanelTest : public GameTest {
protected:
    static constexpr char kPanel[] = "GameLifeSimplePanel";

    // The goods are set before the panel opens, so it starts from these counts. Each opening adds
    // its answers to the same list, which lets a test open the panel several times and compare all
    // the answers at the end.
    void OpenForRetry(int lives, int coins)
    {
        Player().SetGoodsCount(GoodId::Energy, lives);
        Player().SetGoodsCount(GoodId::Coin, coins);
        const RewardCallback note = [this](int answer) { answers_.push_back(answer); };
        PopWindowBuilder::Instance().Pop(PopName::GameLifeSimplePanel, {note, 1});
    }

    static MUserInfoManager& Player() { return MUserInfoManager::Instance(); }

    std::vector<int> answers_;
};

TEST_F(LivesPanelTest, ARefillOnTheWayToARetryArrivesAtOnce)
{
    // The coins are exactly the price: one refill takes 300 to 0 and brings the lives from 0 to 5.
    OpenForRetry(0, 300);
    Press(kPanel, "FillLifeButton");
    RunSeconds(2);
    EXPECT_EQ(Player().GetEnergys(), 5);
    EXPECT_EQ(Player().GetCoins(), 0);
    EXPECT_EQ(answers_, std::vector{LivesWindow::kGotLives});
}

TEST_F(LivesPanelTest, NothingIsTakenWhenTheCoinsAreShortOrTheLivesFull)
{
    // One coin less than the refill costs in the test above, so neither count may move.
    OpenForRetry(0, 299);
    Press(kPanel, "FillLifeButton");
    EXPECT_EQ(Player().GetCoins(), 299);
    EXPECT_EQ(Player().GetEnergys(), 0);

    Player().AddGoods(GoodId::InfiniteEnergy, 600, AubrellPos::CreateGot);
    // 900 coins would pay for three refills, so the price cannot be what keeps the balance
    // unchanged here.
    OpenForRetry(5, 900);
    Press(kPanel, "FillLifeButton");
    EXPECT_EQ(Player().GetCoins(), 900);
}

TEST_F(LivesPanelTest, EveryWayOutWithoutLivesAnswersOnce)
{
    OpenForRetry(0, 0);
    Press(kPanel, "BaseBoard/CloseButton");
    OpenForRetry(0, 0);
    Window(kPanel)->OnBack();
    // With five lives no button is pressed: the panel has to close and answer by itself within the
    // two seconds.
    OpenForRetry(5, 0);
    RunSeconds(2);
    EXPECT_FALSE(Window(kPanel));
    // Parentheses matter: this is three entries of kNoLives, while braces would make a list of two
    // numbers.
    EXPECT_EQ(answers_, std::vector(3, LivesWindow::kNoLives));
}

TEST_F(LivesPanelTest, EndlessLivesLeaveNothingToBuy)
{
    // While lives are endless the two windows differ in their count: the small panel goes on
    // showing the stored 2, the large one says "infinite".
    const struct {
        const char* window;
        std::vector<const char*> offers;
        const char* count;
        const char* countText;
    } windows[] = {
        {kPanel, {"FillLifeButton"}, "BgImage/QuantityText", "2"},
        {"GameLifePanel", {"FillLifeButton", "FreeLifeButton"}, "BgImage/HeartImage/HeartText", "infinite"},
    };
    for (const auto& [window, offers, count, countText] : windows) {
        SCOPED_TRACE(window);
        Player().AddGoods(GoodId::InfiniteEnergy, 60, AubrellPos::CreateGot);
        // Two lives are short of full, so it is the endless lives that hide the offers, and the
        // offers have something to sell once those run out.
        Player().SetGoodsCount(GoodId::Energy, 2);
        ASSERT_TRUE(UIManager::Instance().OpenWindow(window));
        RunFrames();
        for (const char* offer : offers)
            EXPECT_FALSE(Window(window)->Child(offer)->ActiveSelf()) << offer;
        EXPECT_TRUE(Window(window)->Child(count)->ActiveInHierarchy());
        EXPECT_EQ(Window(window)->Child<LabelBase>(count)->Text(), countText);

        // One second past the 60 granted. The window stays open meanwhile, so it must notice the
        // end by itself and bring its offers back.
        TheClock().Advance(61);
        RunSeconds(1);
        for (const char* offer : offers)
            EXPECT_TRUE(Window(window)->Child(offer)->ActiveSelf()) << offer;
        UIManager::Instance().CloseWindow(window);
    }
}

using SystemPanelTest = GameTest;

TEST_F(SystemPanelTest, AVideoOfferRunsTheActionsOfItsOpener)
{
    std::string heard;
    const CommonPanelData offer{.clickOkNotClose = true,
                                .thirdBtnListener = [&] { heard += "close "; },
                                .okListener = [&] { heard += "watch "; }};

    // The coins panel stays open after its button, which adds "watch "; OnBack then closes it and
    // adds "close ". The energy panel closes on its button and adds "watch " alone, without
    // running the close listener.
    PopWindowBuilder::Instance().Pop(PopName::GameFreeCoinsPanel, {offer});
    Press("GameFreeCoinsPanel", "QuitButton/GreenImage");
    Window("GameFreeCoinsPanel")->OnBack();
    PopWindowBuilder::Instance().Pop(PopName::GameFreeEnergyPanel, {offer});
    Press("GameFreeEnergyPanel", "WatchVideoButton");

    EXPECT_EQ(heard, "watch close watch ");
    EXPECT_FALSE(Window("GameFreeCoinsPanel"));
    EXPECT_FALSE(Window("GameFreeEnergyPanel"));
}

TEST_F(SystemPanelTest, TheSettingsTipOfAComingFeatureStandsOnItsButton)
{
    PopWindowBuilder::Instance().Pop(PopName::GameSettingPanel);
    RunSeconds(1);
    for (const char* button : {"Setting/BtnFB", "Setting/BtnIcon"}) {
        SCOPED_TRACE(button);
        Press("GameSettingPanel", button);
        const Handle<CustomMessage> tip = ToastManager::Instance().Owner().GetComponentInChildren<CustomMessage>();
        ASSERT_TRUE(tip);
        const Handle<SceneObject> pressed = Window("GameSettingPanel")->Child(button);
        // The button's place is converted by the toast manager so that it can be compared with the
        // tip's local position. The tip must lie less than half the button's size from its middle
        // on both axes: for a button 200 wide, less than 100 to either side.
        const Vec3 middle = ToastManager::Instance().GetUIPosition1(pressed);
        const Vec2 half = RectTransform::Of(*pressed).Size() / 2.0f;
        const Vec3 point = tip->Owner().LocalPosition();
        EXPECT_LT(std::abs(point.x - middle.x), half.x) << point.x << " against " << middle.x;
        EXPECT_LT(std::abs(point.y - middle.y), half.y) << point.y << " against " << middle.y;
    }
}

TEST_F(SystemPanelTest, TheTapsThatFollowTheOneThatOpensAWindowReachNothingOnIt)
{
    // The rating opens over the settings with one of its stars where the button was, under a finger that taps on.
    PopWindowBuilder::Instance().Pop(PopName::GameSettingPanel);
    RunSeconds(1);
    EXPECT_FALSE(EventSystem::SwallowsTaps()) << "a window that code opens holds no tap";
    // Worked out once, while the settings are in front, and used for every tap, so the later ones
    // land on whatever has opened over that spot.
    const Vec2 point = EventSystem::FindTapPoint(*Window("GameSettingPanel")->Child("Setting/BtnLike")).value();
    // As fast as a finger taps again: a tenth of a second from one click to the next.
    const auto tap = [&] {
        // Unlike Press, which clicks a button it has looked up, this goes through the pointer, so
        // the window in front decides what the tap reaches.
        Input::MovePointer(point);
        Input::PressPointer();
        RunSeconds(0.05f);
        Input::ReleasePointer();
        RunSeconds(0.05f);
    };
    const auto front = [] { return UIManager::Instance().GetTopWindow()->WindowName(); };
    tap();
    ASSERT_EQ(front(), "GameRateUsPanel");
    tap();
    tap();
    EXPECT_EQ(front(), "GameRateUsPanel") << "a double or triple tap gave a rating";

    // Lets the hold on taps run out, so the next tap at the same point counts as a new one.
    RunSeconds(TapHold::kComeBackSeconds);
    tap();
    EXPECT_NE(front(), "GameRateUsPanel") << "a tap of its own gives the rating";
}

TEST_F(SystemPanelTest, ASaveChoiceWithoutAProfileKeepsTheDevicesSave)
{
    MUserInfoManager::Instance().SetGoodsCount(GoodId::Coin, 70);
    PopWindowBuilder::Instance().Pop(PopName::ProfileSelectPanel);
    Press("ProfileSelectPanel", "BgImage0");
    EXPECT_FALSE(Window("ProfileSelectPanel"));
    EXPECT_FALSE(Window("UILogin"));
    EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), 70);
}

class LoginTest : public GameTest {
protected:
    LoginTest() : GameTest(Network::OwnServer) {}
};

TEST_F(LoginTest, ASecondPlayWaitsForTheLoginThatIsUnderWay)
{
    Main::Game().ChangeState(StateLogout::Instance());
    Press("UILogin", "BtnPlaygame");
    // Takes the waiting cover away by hand while the first login is still running. That it is up
    // again after the second press shows that the press was answered, and the unchanged state
    // shows that it did not skip the login.
    Global::HideUIWaiting();
    Press("UILogin", "BtnPlaygame");
    EXPECT_TRUE(Main::Game().IsIn(StateLogout::Instance()));
    EXPECT_TRUE(Global::IsUIWaiting());

    ASSERT_TRUE(RunUntil([] { return Main::Game().IsIn(StateLoading2::Instance()); }));
    EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), 500);
    EXPECT_FALSE(Global::IsUIWaiting());
}

TEST_F(LoginTest, ANewPlayerWhoseFirstLoginFailsStillHasTheStartingGoods)
{
    // As when the server's database cannot write what the login makes.
    Server().Replace("CLogin", [](proto::Message&) { throw std::runtime_error{"disk I/O error"}; });
    // The handler must be replaced before the button is pressed, as the press starts the login.
    // The game still has to reach loading, with the same 500 coins as after a login that succeeds.
    Main::Game().ChangeState(StateLogout::Instance());
    Press("UILogin", "BtnPlaygame");

    ASSERT_TRUE(RunUntil([] { return Main::Game().IsIn(StateLoading2::Instance()); }));
    EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), 500);
    EXPECT_EQ(MUserInfoManager::Instance().GetEnergys(), 5);
}

} // namespace
} // namespace lorimel
