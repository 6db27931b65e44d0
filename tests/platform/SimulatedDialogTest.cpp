/*
 * Drives the simulated dialogs as a player would, with pointer taps and the back key, then
 * measures where their parts lie on several shapes of screen. The first two tests collect answers
 * in a text, so one comparison shows both their order and their number. The other two show a
 * dialog, let frames run, compare rectangles within a canvas, and close it before the next is
 * looked up by name.
 */
#include "platform/SimulatedDialog.h"

#include "engine/input/Input.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Button.h"
#include "platform/Links.h"
#include "sdk/core/device/Device.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "support/ContentTest.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

/// Asks until the player agrees, as the login screen does.
struct PrivacyAsker final : Component {
    void Ask()
    {
        QuorvinNativeBridge::ShowPrivacy("Your privacy",
                                         "Lorimel keeps your progress on our server, so that you never lose it. Please "
                                         "read how we look after your data.",
                                         "Privacy policy", "https://www.lorimel.example/privacypolicy", "I agree",
                                         "Not now", "Asker");
    }

    void OnPrivacyAccepted(const std::string&) { heard += "accepted "; }
    void OnBack() { heard += "back "; }

    // Asks again from inside the answer itself, so a new question must be possible while the old
    // one is still reporting its refusal.
    void OnPrivacyRefused(const std::string&)
    {
        heard += "refused ";
        Ask();
    }

    std::string heard;

    // ShowPrivacy gets the name of an object and no pointer, so the two answers are described here
    // to be found by name. OnBack is registered as a method pointer and needs no entry.
    LORIMEL_DESCRIBE(PrivacyAsker, Component, OnPrivacyAccepted, OnPrivacyRefused)
};

class SimulatedDialogTest : public ContentTest {
protected:
    // The path must name an object in the scene, for the result of Find is used at once. A failed
    // ASSERT_TRUE leaves this helper, not the test that called it.
    static void Tap(std::string_view path)
    {
        RunSeconds(0.6f);
        const std::optional<Vec2> point = EventSystem::FindTapPoint(*Scene::Find(path));
        ASSERT_TRUE(point) << path;
        Input::MovePointer(*point);
        Input::PressPointer();
        Input::ReleasePointer();
        // Lets the press and release be handled before the caller looks at their effect.
        RunFrames(4);
    }

    static void PressBack()
    {
        Input::PressKey(Key::Escape);
        Input::ReleaseKey(Key::Escape);
        RunFrames(3);
    }
};

TEST_F(SimulatedDialogTest, ThePrivacyQuestionHasTheScreenUntilItIsAnswered)
{
    RegisterClasses<PrivacyAsker>();
    const auto asker = SceneObject::Create("Asker")->AddComponent<PrivacyAsker>();
    Device::Instance().AddBackButtonCallback(asker.Get(), &PrivacyAsker::OnBack);
    // The question must work while the game's time stands still, so the waits in Tap run at a time
    // scale of zero too.
    Time::SetScale(0);
    asker->Ask();
    // Asking twice must not leave two questions: one refusal and one agreement are all the answers
    // expected below.
    asker->Ask();

    // The question is up, so this press must not reach the asker. The expected text has a single
    // "back ", from the press after the agreement.
    PressBack();
    Tap("PrivacyDialog/Panel/LinkButton");
    EXPECT_THAT(Links::Opened(), testing::ElementsAre(testing::EndsWith("/privacypolicy")));
    EXPECT_TRUE(Scene::Find("SimulatedNotice"));

    // The refusal makes the asker ask again, which is why there is an AgreeButton for the next
    // tap. Agreeing ends the round and gives the back key to the asker again.
    Tap("PrivacyDialog/Panel/CancelButton");
    Tap("PrivacyDialog/Panel/AgreeButton");
    PressBack();
    EXPECT_EQ(asker->heard, "refused accepted back ");
}

TEST_F(SimulatedDialogTest, TheBackKeyAnswersOnlyTheFrontmostDialog)
{
    // Declared before the dialogs because their callbacks hold a reference to it.
    std::string answers;
    SimulatedDialog::Show("PrivacyDialog")->OnBack([&] { answers += "lower "; });
    SimulatedDialog::Show("PrivacyDialog")->OnBack([&] { answers += "upper "; });
    // The notice comes last and lies in front, yet the first press must go past it to the upper
    // dialog.
    SimulatedDialog::ShowNotice("A notice", "takes no keys");

    PressBack();
    EXPECT_EQ(answers, "upper ");
    PressBack();
    EXPECT_EQ(answers, "upper lower ");
}

TEST_F(SimulatedDialogTest, TheTagKeepsOffTheRibbonsAtTheTopAndOffTheButtonsOnEveryShapeOfScreen)
{
    // The game's windows put their ribbons and bars in this much of the top of the screen.
    constexpr float kTopBand = 130;
    // Width to height is about 1.78, 1.33 and 2.37: a phone, a squarer tablet and a very wide
    // screen.
    const glm::ivec2 kScreens[] = {{1334, 750}, {1024, 768}, {2560, 1080}};
    const std::pair<std::string, std::function<void()>> kScreensWithCards[] = {
        {"TestStore", [] { SimulatedDialog::Show("TestStore"); }},
        {"PrivacyDialog", [] { SimulatedDialog::Show("PrivacyDialog"); }},
        {"SimulatedNotice", [] { SimulatedDialog::ShowNotice("Reminders are on", "in the phone's settings"); }},
    };
    for (const glm::ivec2& screen : kScreens) {
        Screen::SetSize(screen.x, screen.y);
        for (const auto& [name, show] : kScreensWithCards) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", name, screen.x, screen.y));
            show();
            RunSeconds(0.6f);
            const Handle<SceneObject> content = Scene::Find(name);
            ASSERT_TRUE(content);
            SceneObject& canvas = *content->Parent();
            const Rect whole = RectTransform::Of(canvas).GetRect();
            SceneObject& stage = content->Root();
            Handle<SceneObject> tagObject = stage.Find("Canvas/SimulatedTag");
            // The tag hangs either directly on the canvas or inside the panel. Require is the last
            // resort, so a dialog with no tag in either place does not pass unnoticed.
            if (!tagObject)
                tagObject = content->Require("Panel/SimulatedTag");
            const Rect tag = RectTransform::Of(*tagObject).BoundsIn(canvas);
            // Y grows upwards, so the tag's top edge must lie at least 130 units below the
            // canvas's top, and its bottom edge not below the canvas.
            EXPECT_LE(tag.Max().y, whole.Max().y - kTopBand);
            EXPECT_GE(tag.Min().y, whole.Min().y);
            for (const Handle<Button>& button : content->GetComponentsInChildren<Button>())
                EXPECT_FALSE(tag.Overlaps(RectTransform::Of(button->Owner()).BoundsIn(canvas)))
                    << "the tag covers " << button->Owner().Name();
            stage.GetComponent<SimulatedDialog>()->Close();
            // Lets the closed stage go before the next card is shown and looked up by name.
            RunFrames(2);
        }
    }
    // The size is shared by the whole program and would otherwise carry over into later tests.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_F(SimulatedDialogTest, ANoticeCoversNoTextOfTheScreenBeneathItOnEveryShapeOfScreen)
{
    const glm::ivec2 kScreens[] = {{1334, 750}, {1024, 768}, {2560, 1080}, {800, 600}};
    for (const glm::ivec2& screen : kScreens) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        Screen::SetSize(screen.x, screen.y);
        const Handle<SimulatedDialog> privacy = SimulatedDialog::Show("PrivacyDialog");
        RunSeconds(0.6f);
        SimulatedDialog::ShowNotice("A phone would now open", "https://www.lorimel.example/privacypolicy");
        RunFrames(2);

        const Handle<SceneObject> notice = Scene::Find("SimulatedNotice");
        ASSERT_TRUE(notice);
        SceneObject& noticeCanvas = *notice->Parent();
        // The notice takes up two separate areas, its own panel and the tag, and neither may lie
        // on a text.
        const Rect footprint[] = {RectTransform::Of(*notice).BoundsIn(noticeCanvas),
                                  RectTransform::Of(*noticeCanvas.Require("SimulatedTag")).BoundsIn(noticeCanvas)};
        // Both stages fill the screen at one scale, so their canvases measure alike.
        SceneObject& privacyCanvas = *privacy->Content().Parent();
        for (const Handle<LabelBase>& label : privacyCanvas.GetComponentsInChildren<LabelBase>()) {
            // A label without text shows nothing, so it may be covered.
            if (label->Text().empty())
                continue;
            const Rect text = RectTransform::Of(label->Owner()).BoundsIn(privacyCanvas);
            for (const Rect& part : footprint)
                EXPECT_FALSE(part.Overlaps(text)) << "the notice covers \"" << label->Text() << '"';
        }
        privacy->Close();
        notice->Root().GetComponent<SimulatedDialog>()->Close();
        RunFrames(2);
    }
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

} // namespace
} // namespace lorimel
