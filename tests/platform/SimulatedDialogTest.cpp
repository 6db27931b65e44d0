#include "platform/SimulatedDialog.h"

#include "engine/input/Input.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/ui/events/EventSystem.h"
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

    void OnPrivacyRefused(const std::string&)
    {
        heard += "refused ";
        Ask();
    }

    std::string heard;

    LORIMEL_DESCRIBE(PrivacyAsker, Component, OnPrivacyAccepted, OnPrivacyRefused)
};

class SimulatedDialogTest : public ContentTest {
protected:
    static void Tap(std::string_view path)
    {
        RunSeconds(0.6f);
        const std::optional<Vec2> point = EventSystem::FindTapPoint(*Scene::Find(path));
        ASSERT_TRUE(point) << path;
        Input::MovePointer(*point);
        Input::PressPointer();
        Input::ReleasePointer();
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
    Time::SetScale(0);
    asker->Ask();
    asker->Ask();

    PressBack();
    Tap("PrivacyDialog/Panel/LinkButton");
    EXPECT_THAT(Links::Opened(), testing::ElementsAre(testing::EndsWith("/privacypolicy")));
    EXPECT_TRUE(Scene::Find("SimulatedNotice"));

    Tap("PrivacyDialog/Panel/CancelButton");
    Tap("PrivacyDialog/Panel/AgreeButton");
    PressBack();
    EXPECT_EQ(asker->heard, "refused accepted back ");
}

TEST_F(SimulatedDialogTest, TheBackKeyAnswersOnlyTheFrontmostDialog)
{
    std::string answers;
    SimulatedDialog::Show("PrivacyDialog")->OnBack([&] { answers += "lower "; });
    SimulatedDialog::Show("PrivacyDialog")->OnBack([&] { answers += "upper "; });
    SimulatedDialog::ShowNotice("A notice", "takes no keys");

    PressBack();
    EXPECT_EQ(answers, "upper ");
    PressBack();
    EXPECT_EQ(answers, "upper lower ");
}

} // namespace
} // namespace lorimel
