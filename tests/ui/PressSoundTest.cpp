#include "engine/ui/widgets/Button.h"
#include "gamedata/family/DecoMusic.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/HomeTest.h"
#include "home/tasks/list/GameTaskController.h"
#include "home/tasks/list/TaskItemIpml.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {
namespace {

/// What a press is heard as: a press that is silent stays so, and one with a sound of its own has no tap beside it.
class PressSoundTest : public HomeTest {
protected:
    void AfterBoot() override
    {
        HomeTest::AfterBoot();
        EnterClean(kParlour);
    }

    /// Everything heard in the frame of the press and the one after it.
    std::vector<std::string> Press(const SceneObject& button)
    {
        std::vector<std::string> heard;
        const Subscription ear =
            DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard.push_back(name); });
        button.GetComponent<Button>()->Click();
        RunFrames(2);
        return heard;
    }

    static std::vector<std::string> Names(const std::vector<Sound>& sounds)
    {
        std::vector<std::string> names;
        for (const Sound sound : sounds)
            names.push_back(DecoMusic::GetAudioName(sound));
        return names;
    }
};

TEST_F(PressSoundTest, EachPressSoundsAsItsWindowSays)
{
    PopWindowBuilder& popups = PopWindowBuilder::Instance();
    const auto settings = [&] { popups.Pop(PopName::GameSettingPanel); };
    const auto inLevelSettings = [] { UIManager::Instance().OpenWindow("GameSettingViewPanel"); };
    const auto tasks = [](int stars) {
        return [stars] {
            MUserInfoManager::Instance().SetGoodsCount(GoodId::Star, stars);
            UIManager::Instance().OpenWindow<GameTaskController>();
        };
    };
    // The task list's first card.
    constexpr char kFirstCard[] = "";
    const struct {
        const char* window;
        std::function<void()> open;
        const char* button;
        std::vector<Sound> heard;
    } kCases[] = {
        {"GameSettingPanel", settings, "Setting/SoundBtns/Music/BtnNoti", {Sound::Toggle}},
        {"GameSettingPanel", settings, "Setting/SoundBtns/Sound/Btnsound", {Sound::Toggle}},
        // The notifications switch makes no sound.
        {"GameSettingPanel", settings, "Setting/SoundBtns/Notification/Btnmusic", {}},
        {"GameSettingViewPanel", inLevelSettings, "ButtonLayout/MusicButton", {Sound::Toggle}},
        {"GameSettingViewPanel", inLevelSettings, "ButtonLayout/VoiceButton", {Sound::Toggle}},
        // Outside a level it does nothing but its sound.
        {"GameSettingViewPanel", inLevelSettings, "ButtonLayout/HomeButton", {Sound::Toggle}},
        {"GameTask", tasks(0), kFirstCard, {Sound::ButtonTap}},
        {"GameTask", tasks(99), kFirstCard, {Sound::TaskPaid}},
    };
    for (const auto& [window, open, button, heard] : kCases) {
        SCOPED_TRACE(fmt::format("{}/{}", window, button));
        open();
        RunSeconds(1.5f);
        const Handle<UIWindow> shown = UIManager::Instance().GetUIWindow(window);
        ASSERT_TRUE(shown);
        const Handle<SceneObject> pressed = *button
                                                ? shown->Child(button)
                                                : shown->Owner().GetComponentsInChildren<TaskItemIpml>().front()->Child(
                                                      "BgImage/InteractableGroup/DoButton");
        ASSERT_TRUE(pressed);
        EXPECT_EQ(Press(*pressed), Names(heard));
        UIManager::Instance().ClearAllWindows();
        RunSeconds(0.5f);
    }
}

} // namespace
} // namespace lorimel
