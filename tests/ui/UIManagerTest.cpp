/*
 * Opens windows by name, taps their buttons and checks what is in front, what has closed, what was
 * heard and what was logged. Requests go to UIManager directly or through the controllers and
 * builders that open a window for their caller; the tests then look that window up by its name.
 * Opening and closing can take time, so frames or seconds are run before a check that depends on
 * them. The log handler and the development flag are shared by the whole process, so a test that
 * changes them puts them back.
 */
#include "ui/WindowTest.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/TapHold.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/systems/BackEventManager.h"
#include "framework/util/Global.h"
#include "support/Restorer.h"
#include "ui/dialogs/UIMsgBoxController.h"
#include "ui/dialogs/UIMsgBoxWithTextureController.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/reward/UIPublicRewardController.h"
#include "ui/reward/UIPublicTextFlyController.h"
#include "ui/window/UIRoot.h"

namespace lorimel {
namespace {

using UIManagerTest = WindowTest;

constexpr char kDialog[] = "CommonDialogPanel";
constexpr char kBox[] = "UIMsgBox";
constexpr char kPrize[] = "UIPublicRewardNormal";

/// The window that a tap on the middle of the screen reaches.
std::string WindowInFront()
{
    // Nothing under the point gives an empty string. Whatever is hit is expected to belong to a
    // UIWindow, since the window found is used without a check.
    const Handle<SceneObject> hit = EventSystem::TapAt({667, 375}).hit;
    return hit ? hit->GetComponentInParent<UIWindow>()->WindowName() : "";
}

TEST_F(UIManagerTest, WindowsStackByLayerAndThenByTheirLastOpening)
{
    UIManager& windows = UIManager::Instance();
    const Handle<UIWindow> dialog = windows.OpenWindow(kDialog);
    // Opens the prize window, named by kPrize, after the dialog.
    UIPublicRewardController::Show({}, {});
    RunSeconds(1);
    EXPECT_EQ(WindowInFront(), kDialog) << "a lower layer, though opened later";

    windows.OpenWindow(kBox);
    RunSeconds(1);
    EXPECT_EQ(WindowInFront(), kBox);

    // With false the window is only hidden: its handle stays good, and opening the name again
    // returns the same window.
    windows.CloseWindow(kDialog, false);
    EXPECT_FALSE(dialog->Owner().ActiveSelf());
    EXPECT_EQ(windows.OpenWindow(kDialog), dialog) << "a hidden window is used again";
    RunSeconds(1);
    // The box was opened after the dialog's first opening, but the reopening is later still and
    // decides the order.
    EXPECT_EQ(WindowInFront(), kDialog);
    // With a layer mask the answer need not be the window in front: here it is the prize, which
    // stands behind both others.
    EXPECT_EQ(windows.GetTopWindow(UIManager::LayerMask(UIWindowLayer::Tips)), Window(kPrize));

    // With true the window is destroyed, so a second close finds nothing and returns false. The
    // handle is checked after a frame has run, and is then empty.
    EXPECT_TRUE(windows.CloseWindow(kDialog, true));
    EXPECT_FALSE(windows.CloseWindow(kDialog, true));
    RunFrames();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(WindowInFront(), kBox);

    windows.ClearAllWindows();
    RunFrames();
    EXPECT_EQ(WindowInFront(), "");
    // Clearing the windows also takes the canvas order back to its start, so the next window does
    // not go on from the old count.
    EXPECT_EQ(UIRoot::Instance().mCanvasOrder, UIRoot::kFirstCanvasOrder);
}

TEST_F(UIManagerTest, TheErrorBoxNeedsNoBundleAndCoversALoadingScreen)
{
    // The packaged copy has to exist, since the rest of the test relies on it being opened in
    // place of a bundled one.
    EXPECT_TRUE(Resources::Load<SceneObject>("UI/CommonDialogPanel"));
    // Outlives the block below, because the handler writes to it there and the checks read it
    // afterwards.
    std::string traced;
    {
        Restorer tracing;
        tracing.Set(Application::IsDevelopment, Application::SetDevelopment, true);
        // The capture installs the recording handler at once and keeps the one it replaced, which
        // the lambda puts back when the block ends.
        tracing.Then([before = Log::SetHandler([&](LogLevel, std::string_view line) { traced += line; })] {
            Log::SetHandler(before);
        });
        PopWindowBuilder::Instance().ShowMsgBox("", "", "OK");
        UIPublicTextFlyController::Popup("Ahoy");
        EXPECT_FALSE(UIRoot::Instance().CreateWindow("NoSuchWindow"));
    }
    // The bundles lack the error box, and the log goes on to say that the packaged copy opens in their place.
    const std::size_t lacked = traced.find("cannot find window resource : CommonDialogPanel");
    // An assertion, because the next search starts from this position: the fallback has to be
    // logged after the failed lookup, not merely somewhere.
    ASSERT_NE(lacked, std::string::npos) << traced;
    EXPECT_NE(traced.find("the copy packaged with the game is used : CommonDialogPanel", lacked), std::string::npos)
        << traced;
    EXPECT_EQ(traced.find("cannot find window resource : UIPublicTextFly"), std::string::npos) << "it is in a bundle";
    EXPECT_NE(traced.find("nor is it packaged with the game, so it cannot open : NoSuchWindow"), std::string::npos)
        << traced;
    // A window found in neither place must not be reported as opened from the packaged copy.
    EXPECT_EQ(traced.find("packaged with the game is used : NoSuchWindow"), std::string::npos) << traced;

    // The loading screen is created after the error box and under the same root, yet the tap must
    // still reach the box's button.
    Instantiate(Resources::Load<SceneObject>("UI/UIGameLoad"), UIRoot::Instance().mRoot);
    Tap(kDialog, "btn_connect/OkBtn");
    EXPECT_FALSE(Window(kDialog));
}

TEST_F(UIManagerTest, ATaskIconThatItsRoomLacksIsLoggedWithWhereItCameFrom)
{
    struct Case {
        const char* icon;
        bool found;
        const char* line;
    };
    // The first icon is found among the common ones and still leaves a line; the second is found
    // nowhere, and its line names the room as well.
    const Case kCases[] = {
        {"task_Telescope", true, "spriteName:task_Telescope is taken from the common icons"},
        {"task_NoSuchIcon", false, "GetTaskIcon is null, roomId:20003, spriteName:task_NoSuchIcon"},
    };
    for (const Case& c : kCases) {
        std::string traced;
        // Declared after traced and so destroyed before it: the old handler is back by the time
        // the string goes away.
        Restorer tracing;
        tracing.Set(Application::IsDevelopment, Application::SetDevelopment, true);
        tracing.Then([before = Log::SetHandler([&](LogLevel, std::string_view line) { traced += line; })] {
            Log::SetHandler(before);
        });
        EXPECT_EQ(static_cast<bool>(AssetLoaderUtils::Instance().GetTaskIcon(20003, c.icon)), c.found) << c.icon;
        EXPECT_NE(traced.find(c.line), std::string::npos) << traced;
    }
}

TEST_F(UIManagerTest, NothingBehindAWindowTakesTheTapsThatCloseItOrFollowAtOnce)
{
    struct Case {
        const char* how;
        const char* window;
        std::function<void()> close;
        float leaving;
    };
    // The last figure is how many seconds the window takes to leave; 0 means it has no way out to
    // wait for.
    const Case kCases[] = {
        {"a tap on its button", kBox, [this] { Tap(kBox, "BtnClose"); }, 0},
        {"the back key", kBox,
         [this] {
             Input::PressKey(Key::Escape);
             RunFrames();
             Input::ReleaseKey(Key::Escape);
         },
         0},
        {"a tap that starts its way out", "GameTask", [this] { Tap("GameTask", "AnimLayer/CloseButton"); }, 0.6f},
    };
    UIManager& windows = UIManager::Instance();
    int clicks = 0;
    // Counts a click on whichever button takes it, for as long as this subscription lives.
    const Subscription counter = Button::AnyClicked().Subscribe([&](Button&) { ++clicks; });
    // A tap where the button behind is, as a player who taps again at once.
    const auto tapBehind = [&](Vec2 point) {
        // Forgets earlier clicks, among them the one on the button that closed the window.
        clicks = 0;
        Input::MovePointer(point);
        Input::PressPointer();
        RunFrames();
        Input::ReleasePointer();
        RunFrames();
        return clicks;
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.how);
        windows.OpenWindow("UISpin");
        RunSeconds(kSettleSeconds);
        // Found while the wheel is still in front, before the next window covers its button.
        // value() throws if no point can be tapped, which ends the test instead of tapping
        // somewhere meaningless.
        const Vec2 behind = EventSystem::FindTapPoint(*Window("UISpin")->Child("CloseButton")).value();
        windows.OpenWindow(each.window);
        each.close();
        EXPECT_EQ(tapBehind(behind), 0) << "at once";
        // For a window that leaves in 0.6 seconds the taps come at the start, after about 0.3 and
        // after about 0.7, just past the end. For the others the two waits are 0 and 0.1.
        RunSeconds(each.leaving / 2);
        EXPECT_EQ(tapBehind(behind), 0) << "on the way out";
        RunSeconds(each.leaving / 2 + 0.1f);
        EXPECT_EQ(tapBehind(behind), 0) << "just after";
        EXPECT_FALSE(Window(each.window));
        // The swallowing of taps has to end as well, or the screen behind would stay dead.
        RunSeconds(TapHold::kComeBackSeconds);
        EXPECT_FALSE(EventSystem::SwallowsTaps());
        // The task list brings the home screen back in front of the wheel.
        if (std::string_view{each.window} == kBox)
            EXPECT_EQ(tapBehind(behind), 1) << "once what lies behind has come back";
        // Each case starts with no windows, so the one before it cannot decide what lies behind.
        windows.ClearAllWindows();
        RunFrames(2);
    }
}

TEST_F(UIManagerTest, MistakesAreNamed)
{
    UIManager& windows = UIManager::Instance();
    EXPECT_FALSE(windows.OpenWindow("UINowhere"));
    EXPECT_FALSE(windows.OpenWindow("GameNoWifiTipPanel"));
    // A failed opening leaves no entry behind.
    EXPECT_TRUE(windows.Windows().empty());

    // The dialog does not take this argument. The window is there even so after the throw, and the
    // next step uses it.
    EXPECT_THROW(windows.OpenWindow(kDialog, {7}), std::invalid_argument);
    try {
        Window(kDialog)->Child("BaseBoard/Nothing");
        // FAIL returns from the test, so the checks in the catch block run only when Child has
        // thrown.
        FAIL();
    } catch (const std::exception& error) {
        // The message must name both the window and the path, so that a wrong path can be traced
        // to its window.
        EXPECT_NE(std::string{error.what()}.find(kDialog), std::string::npos);
        EXPECT_NE(std::string{error.what()}.find("BaseBoard/Nothing"), std::string::npos);
    }
}

TEST_F(UIManagerTest, EachDialogButtonRunsItsListenerOnceAndCloses)
{
    struct Case {
        const char* button;
        bool hasCloseListener;
        const char* heard;
    };
    // OK's listener runs while the dialog is still open, the others once it has gone. Without a
    // close listener the close button runs the cancel listener, as the last case shows.
    const Case kCases[] = {
        {"btn_connect2/OkBtn", true, "ok while open"},
        {"btn_connect2/CancelBtn", true, "cancel"},
        {"BaseBoard/CloseButton", true, "close"},
        {"BaseBoard/CloseButton", false, "cancel"},
    };
    for (const Case& test : kCases) {
        std::string log;
        // Returns std::function rather than the lambda itself, so that the choice between
        // note("close") and nullptr below has a common type. Words are appended, so a listener
        // that ran twice would show in the comparison.
        const auto note = [&](const char* word) -> std::function<void()> {
            return [&log, word] { log += word + std::string{Window(kDialog) ? " while open" : ""}; };
        };
        PopWindowBuilder::Instance().ShowDialog({.okBtnName = "&key.UI_BUTTON_Retry",
                                                 .cancelBtnName = "No",
                                                 .thirdBtnListener = test.hasCloseListener ? note("close") : nullptr,
                                                 .cancelListener = note("cancel"),
                                                 .okListener = note("ok")});
        // A text that starts with "&key." is looked up and replaced. With two buttons named they
        // stand under btn_connect2; a message box with OK alone has its button under btn_connect.
        EXPECT_EQ(TextOf(kDialog, "btn_connect2/OkBtn/ok"), "Try again");
        Tap(kDialog, test.button);
        EXPECT_EQ(log, test.heard);
        EXPECT_FALSE(Window(kDialog));
    }
}

TEST_F(UIManagerTest, APictureBoxShowsItsPictureAndClearsItWhenGivenNone)
{
    // Hides the file's own kBox within this test.
    constexpr char kBox[] = "UIMsgBoxWithTexture";
    UIMsgBoxWithTextureController::PopupInfo info;
    info.content = "Like us";
    info.imgPath = "UI/Basic/TextuerRes/Reward/LikeUsRewardImg";
    UIMsgBoxWithTextureController::Popup(info);
    const Handle<Image> picture = Window(kBox)->Child<Image>("BaseBoard/Image");
    EXPECT_TRUE(picture->GetSprite());

    // Destroyed, not hidden, so the second popup does not simply show the first window again.
    UIManager::Instance().CloseWindow(kBox, true);
    info.imgPath.clear();
    UIMsgBoxWithTextureController::Popup(info);
    const Handle<SceneObject> place = Window(kBox)->Child("BaseBoard/Image");
    EXPECT_TRUE(place->ActiveInHierarchy()) << "the picture's place stays";
    EXPECT_FALSE(place->GetComponent<Image>()->GetSprite());
}

TEST_F(UIManagerTest, ABoxGrowsToShowAllOfAMessageThatNamesALongPath)
{
    // The runs of 200 and 120 letters hold no spaces, so wrapping at words alone could not fit
    // them.
    const std::string path = "/home/someone/" + std::string(200, 'h') + "/harbour-house/.local/share/lorimel/" +
                             std::string(120, 'd') + "/preferences.db";
    const std::string longMessage = "The game cannot change " + path + ": the disk that holds it is mounted read-only.";
    struct Case {
        const char* window;
        const char* message;
        const char* ok;
        std::function<void(const std::string&)> show;
    };
    const Case kCases[] = {
        {kDialog, "BaseBoard/Message", "btn_connect/OkBtn",
         [](const std::string& text) { PopWindowBuilder::Instance().ShowMsgBox("Failed", text, "OK"); }},
        {kBox, "TxtContent", "ButtonGroup/BtnSure",
         [](const std::string& text) {
             UIMsgBoxController::Popup({.title = "Failed", .content = text, .txtOk = "OK"});
         }},
    };
    // Short, long, short again in the same open window: the board must grow for the long text and
    // then return to the size it had at first.
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.window);
        test.show("Short.");
        const Handle<UIWindow> window = Window(test.window);
        // A copy, so it keeps the first size while the board itself grows.
        const Vec2 templateSize = RectTransform::Of(*window->Child("BaseBoard")).Size();

        test.show(longMessage);
        RunFrames(1);
        const RectTransform& board = RectTransform::Of(*window->Child("BaseBoard"));
        const Handle<LabelBase> message = window->LabelAt(test.message);
        const TextLayout laidOut = message->LayOut();
        // The text may shrink to fit, but not below the label's own minimum.
        EXPECT_GE(laidOut.FontSize(), message->MinFontSize());
        EXPECT_LE(laidOut.Size().y, message->GetRectTransform().Height() + 1) << "all of it is shown";
        // The rectangles compared here are measured in the window's own space, so their edges can
        // be set against each other directly.
        const Rect screen = RectTransform::Of(window->Owner()).BoundsIn(window->Owner());
        const Rect onScreen = board.BoundsIn(window->Owner());
        EXPECT_GT(onScreen.width, templateSize.x);
        // Both corners inside mean that the whole rectangle is inside.
        EXPECT_TRUE(screen.Contains(onScreen.Min()) && screen.Contains(onScreen.Max()));
        const Rect text = message->GetRectTransform().BoundsIn(window->Owner());
        const Rect ok = RectTransform::Of(*window->Child(test.ok)).BoundsIn(window->Owner());
        // y grows upwards: the button's top edge has to be lower than the message's bottom edge.
        EXPECT_LT(ok.Max().y, text.Min().y) << "the button stays below the message";
        EXPECT_GT(ok.Min().y, onScreen.Min().y) << "and on the board";

        test.show("Short.");
        EXPECT_EQ(RectTransform::Of(*window->Child("BaseBoard")).Size(), templateSize);
        UIManager::Instance().CloseWindow(test.window, true);
    }
}

TEST_F(UIManagerTest, ADialogsListenerMayAskTheNextQuestion)
{
    // The second box is given no listener, so answering it asks nothing more.
    const auto askAgain = [] { PopWindowBuilder::Instance().ShowMsgBox("Second", "", "OK"); };
    for (const char* button : {"btn_connect/OkBtn", "BaseBoard/CloseButton"}) {
        // The same question hangs on OK and on closing. A listener that runs before the dialog has
        // closed must not have its new question taken away by that closing.
        PopWindowBuilder::Instance().ShowMsgBox("First", "", "OK", askAgain, true, askAgain);
        Tap(kDialog, button);
        ASSERT_TRUE(Window(kDialog)) << button;
        EXPECT_EQ(TextOf(kDialog, "BaseBoard/TitleText"), "Second");
    }
}

TEST_F(UIManagerTest, TheBackActionGoesToTheFrontWindowWhichMayRefuseIt)
{
    bool cancelled = false;
    PopWindowBuilder::Instance().ShowDialog(
        {.displayCloseBtn = false, .cancelBtnName = "No", .cancelListener = [&] { cancelled = true; }});
    // The box in front refuses to close, yet Back returns true: the action is used up there and
    // does not reach the dialog behind.
    UIMsgBoxController::Popup({.canBackClose = false});
    EXPECT_TRUE(UIManager::Instance().Back());
    EXPECT_TRUE(Window(kBox) && !cancelled);

    Tap(kBox, "ButtonGroup/BtnSure");
    // With the box gone the dialog takes the action as a cancel, though it shows no close button.
    // After that no window is left and Back returns false.
    EXPECT_TRUE(UIManager::Instance().Back());
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(UIManager::Instance().Back());

    // The key itself gets there, unless the busy overlay covers the window.
    const auto pressBack = [this] {
        Input::PressKey(Key::Escape);
        RunFrames();
        Input::ReleaseKey(Key::Escape);
        RunFrames();
    };
    cancelled = false;
    PopWindowBuilder::Instance().ShowDialog(
        {.displayCloseBtn = false, .cancelBtnName = "No", .cancelListener = [&] { cancelled = true; }});
    RunSeconds(kSettleSeconds);
    // The overlay would last 5 seconds; the key is pressed well within that time and must change
    // nothing.
    Global::ShowUIWaiting(5);
    pressBack();
    EXPECT_TRUE(Window(kDialog) && !cancelled);

    Global::HideUIWaiting();
    pressBack();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(Window(kDialog));
}

TEST_F(UIManagerTest, TheBackActionPassesOverAWindowThatTapsGoThrough)
{
    // The new task's notice, which slides past in front of whatever is open.
    constexpr char kNotice[] = "GameTaskFloatNotice";
    UIMsgBoxController::Popup({});
    PopWindowBuilder::Instance().Pop(PopName::GameTaskFloatNotice);
    // An assertion, because the rest proves nothing unless the notice really is on top of the box.
    ASSERT_EQ(UIManager::Instance().GetTopWindow(), Window(kNotice));

    EXPECT_TRUE(UIManager::Instance().Back());
    EXPECT_FALSE(Window(kBox));
    EXPECT_TRUE(Window(kNotice));
    EXPECT_FALSE(UIManager::Instance().Back()) << "alone, it leaves the key to the screen";
    EXPECT_TRUE(Window(kNotice));
}

TEST_F(UIManagerTest, ATapClicksUnlessItsListenerMakesASound)
{
    UIMsgBoxController::Popup({});
    Tap(kBox, "ButtonGroup/BtnSure");
    EXPECT_EQ(TimesHeard(Sound::ButtonTap), 1);

    UIMsgBoxController::Popup({.onButtonOk = [] { PlaySound(Sound::PaidWithCoins); }});
    Tap(kBox, "ButtonGroup/BtnSure");
    // The count runs on from the first tap, so 1 means that the second tap added no click: the
    // listener's own sound took its place.
    EXPECT_EQ(TimesHeard(Sound::ButtonTap), 1);
}

TEST_F(UIManagerTest, TheCurtainOpensAgainWhateverHappensBehindIt)
{
    UIRoot& root = UIRoot::Instance();
    // Created after the root and beside it, so the curtain has to move forward to pass it.
    const Handle<SceneObject> later = SceneObject::Create("Later", root.Owner().Parent());
    bool worked = false;
    // The exception thrown behind the curtain is the one fault allowed here.
    ExpectFaults(1);
    root.ShowLoadingAni([&] {
        worked = true;
        throw std::runtime_error("no such room");
    });
    EXPECT_GT(root.Owner().SiblingIndex(), later->SiblingIndex()) << "the curtain is in front of all";
    // At 1.6 seconds the curtain covers the screen but the work has not begun; by 2.6 it has run
    // and thrown.
    RunSeconds(1.6f);
    EXPECT_FALSE(worked);
    EXPECT_TRUE(EventSystem::IsOverUi({10, 10}));
    RunSeconds(1);
    EXPECT_TRUE(worked);

    // The end of the first curtain must not take the second away.
    root.ShowLoadingAni({});
    // This is 4.3 seconds after the first curtain began but only 1.7 after the second, which must
    // still be up. At 3.2 seconds the second is over too.
    RunSeconds(1.7f);
    EXPECT_TRUE(root.IsCurtainShown());
    RunSeconds(1.5f);
    EXPECT_FALSE(root.IsCurtainShown());
}

TEST_F(UIManagerTest, ObjectsAreFittedOntoTheScreen)
{
    const Handle<SceneObject> tip = SceneObject::Create("Tip", UIRoot::Instance().mRoot);
    RectTransform::Of(*tip).SetSize({200, 100});
    const std::pair<Vec2, Vec2> kCases[] = {{{700, 0}, {527, 0}}, {{-700, -400}, {-537, -305}}, {{10, 400}, {10, 315}}};
    for (const auto& [before, after] : kCases) {
        tip->SetLocalPosition({before, 0});
        // The margins are top, bottom, left and right. On a canvas 1334 by 750 a tip 200 by 100
        // can reach x = 667 - 100 - 40 = 527 and -667 + 100 + 30 = -537, and y = 375 - 50 - 10 =
        // 315 and -375 + 50 + 20 = -305. A coordinate already within these bounds, like the 10, is
        // left alone.
        UIRoot::Instance().FitUIPos(tip, 10, 20, 30, 40);
        EXPECT_LT(glm::distance(Vec2{tip->LocalPosition()}, after), 0.1f) << before.x;
    }
}

TEST_F(UIManagerTest, PassingMessagesGoAwayByThemselves)
{
    ToastManager::Instance().ShowMessage("First");
    ToastManager::Instance().ShowMessage("&key.UI_BUTTON_Retry");
    const auto toasts = [] { return ToastManager::Instance().Owner().GetComponentsInChildren<LabelBase>(); };
    // The second message takes the place of the first instead of joining it.
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts()[0]->Text(), "Try again");

    // One more than the ten lines that are shown together.
    for (int line = 0; line < 11; ++line)
        Global::ShowHint("Ahoy");
    const Handle<UIWindow> hints = Window("UIPublicTextFly");
    EXPECT_EQ(hints->Owner().GetComponentsInChildren<LabelBase>().size(), 10);
    // Each line floats from where the model line stands, beside it; none moves to make room for another.
    const Handle<SceneObject> model = hints->Owner().Find("Animator");
    for (const Handle<SceneObject>& line : model->Parent()->Children()) {
        if (line != model)
            EXPECT_EQ(line->LocalPosition(), model->LocalPosition()) << line->Name();
    }
    RunFrames();
    EXPECT_FALSE(EventSystem::IsOverUi({667, 375})) << "messages let taps through";

    Global::ShowUIWaiting(5);
    // 4.8 seconds is just inside the 5 asked for, and 0.4 more is just past it.
    RunSeconds(4.8f);
    EXPECT_TRUE(EventSystem::IsOverUi({10, 10}));
    RunSeconds(0.4f);
    // Leaving the game must be possible again too, not only the overlay gone.
    EXPECT_FALSE(Global::IsUIWaiting() || BackEventManager::Instance().ForbidenExit);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(Window("UIPublicTextFly"));
}

} // namespace
} // namespace lorimel
