/*
 * Presses buttons in the home screen's windows and in a level, and compares the sounds played with
 * an exact list for each. Both fixtures listen to DecoMusic's SoundPlayed and collect names: the
 * home one only for the length of a press, the level one for its whole life, so there the list is
 * emptied before each press. A table entry says how to reach its button, and the windows are
 * cleared between entries.
 */
#include "engine/ui/widgets/Button.h"
#include "gamedata/family/DecoMusic.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/HomeTest.h"
#include "home/tasks/list/GameTaskController.h"
#include "home/tasks/list/TaskItemIpml.h"
#include "match/flow/LevelScreenTest.h"
#include "match/flow/hud/BoosterItem.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/reward/AddGoodData.h"

namespace lorimel {
namespace {

// Turns the expected sounds into the names SoundPlayed reports, so both sides can be compared as
// text, order and repeats included.
std::vector<std::string> Names(const std::vector<Sound>& sounds)
{
    std::vector<std::string> names;
    for (const Sound sound : sounds)
        names.push_back(DecoMusic::GetAudioName(sound));
    return names;
}

/// What a press is heard as: a press that is silent stays so, and one with a sound of its own has no tap beside it.
class PressSoundTest : public HomeTest {
protected:
    static constexpr char kRocket[] = "content1/PlayContainer/ItemContainer/Rocket/Unlocked/Button";

    void AfterBoot() override
    {
        HomeTest::AfterBoot();
        EnterClean(kParlour);
    }

    /// Everything heard in the frame of the press and the one after it.
    std::vector<std::string> Press(const SceneObject& button)
    {
        std::vector<std::string> heard;
        // The subscription ends with this method, so the sounds of opening a window before the
        // press, or of clearing it afterwards, are not counted.
        const Subscription ear =
            DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard.push_back(name); });
        button.GetComponent<Button>()->Click();
        RunFrames(2);
        return heard;
    }
};

TEST_F(PressSoundTest, EachPressSoundsAsItsWindowSays)
{
    PopWindowBuilder& popups = PopWindowBuilder::Instance();
    const auto settings = [&] { popups.Pop(PopName::GameSettingPanel); };
    const auto inLevelSettings = [] { UIManager::Instance().OpenWindow("GameSettingViewPanel"); };
    // Makes an opener for the task list. The star count is set before the window opens: with 0
    // stars the press is a plain tap, with 99 it pays for the task.
    const auto tasks = [](int stars) {
        return [stars] {
            MUserInfoManager::Instance().SetGoodsCount(GoodId::Star, stars);
            UIManager::Instance().OpenWindow<GameTaskController>();
        };
    };
    // The task list's first card.
    constexpr char kFirstCard[] = "";
    const auto startPanel = [&](bool rocketPicked) {
        // rocketPicked is copied because the opener runs after startPanel has returned, when a
        // reference to the parameter would dangle.
        return [&, rocketPicked] {
            MUserInfoManager::Instance().SetLevel(40);
            MUserInfoManager::Instance().SetGoodsCount(GoodId::Rocket, 2);
            popups.Pop(PopName::GameStartPanel, {0});
            // Picks the rocket once beforehand, after the panel has had time to open. The sound of
            // that is dropped with Press's result, so the test's own press is the second one and
            // gives ItemTap rather than ItemSelect.
            if (rocketPicked) {
                RunSeconds(1.5f);
                Press(*UIManager::Instance().GetUIWindow("GameStartPanel")->Child(kRocket));
            }
        };
    };
    const auto rewards = [&] { popups.ShowRewards({AddGoodData::Of(GoodId::Coin, 5)}); };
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
        // A way out that names no sound of its own is heard as a tap.
        {"GameSettingPanel", settings, "Btnclose", {Sound::ButtonTap}},
        {"GameStartPanel", startPanel(false), kRocket, {Sound::ItemSelect}},
        {"GameStartPanel", startPanel(true), kRocket, {Sound::ItemTap}},
        {"GameStartPanel", startPanel(false), "content1/BottomGroup/PlayButton/GreenImage", {Sound::Toggle}},
        // The goods' own sounds come as they land.
        {"GameCommonReward", rewards, "ContinueGroup/ContinueButton", {Sound::ButtonTap}},
        {"GameTask", tasks(0), kFirstCard, {Sound::ButtonTap}},
        {"GameTask", tasks(99), kFirstCard, {Sound::TaskPaid}},
    };
    for (const auto& [window, open, button, heard] : kCases) {
        SCOPED_TRACE(fmt::format("{}/{}", window, button));
        open();
        RunSeconds(1.5f);
        const Handle<UIWindow> shown = UIManager::Instance().GetUIWindow(window);
        ASSERT_TRUE(shown);
        // A task card is found by its component and its button beneath it, the other buttons by
        // their path from the window. front() needs at least one card in the list.
        const Handle<SceneObject> pressed = *button
                                                ? shown->Child(button)
                                                : shown->Owner().GetComponentsInChildren<TaskItemIpml>().front()->Child(
                                                      "BgImage/InteractableGroup/DoButton");
        ASSERT_TRUE(pressed);
        // Whole lists are compared, so an extra tap fails the case, and an empty list demands
        // silence.
        EXPECT_EQ(Press(*pressed), Names(heard));
        UIManager::Instance().ClearAllWindows();
        RunSeconds(0.5f);
    }
}

/// In a level.
class LevelPressSoundTest : public LevelScreenTest {
protected:
    // Declared before ear_, so that it exists when the subscription is made and is still there
    // when it ends.
    std::vector<std::string> heard_;

private:
    Subscription ear_ = DecoMusic::SoundPlayed().Subscribe([this](const std::string& name) { heard_.push_back(name); });
};

TEST_F(LevelPressSoundTest, EachPressIsHeardBySoundsOfItsOwnAndNoTap)
{
    Start("R R G G");
    const auto booster = [] { return Scene::FindComponent<BoosterItem>()->Child("BoosterIcon"); };
    // The pointers are copied into the finder, which opens the window only when the loop calls it.
    const auto inWindow = [](const char* window, const char* path) {
        return [=] { return UIManager::Instance().OpenWindow(window)->Child(path); };
    };
    const struct {
        const char* press;
        std::function<Handle<SceneObject>()> find;
        std::vector<Sound> heard;
    } kCases[] = {
        // Chosen, and then tapped.
        {"a booster", booster, {Sound::Toggle, Sound::BoosterTap}},
        {"the settings' way home", inWindow("GameSettingViewPanel", "ButtonLayout/HomeButton"), {Sound::Toggle}},
        // The retry panel that follows has sounds of its own.
        {"giving the level up",
         inWindow("GameNewQuitPanel", "QuitButton/GreenImage"),
         {Sound::Back, Sound::PanelOpen, Sound::RetryPanelOpen}},
    };
    for (const auto& [press, find, heard] : kCases) {
        SCOPED_TRACE(press);
        User().SetGoodsCount(GoodId::Hammer, 1);
        const Handle<SceneObject> button = find();
        RunSeconds(1);
        // Drops what was heard while the window opened in the second before.
        heard_.clear();
        button->GetComponent<Button>()->Click();
        RunFrames(2);
        EXPECT_EQ(heard_, Names(heard));
        UIManager::Instance().ClearAllWindows();
        // Going home or giving up may have ended the level; the next case needs one in play again.
        if (!LevelInPlay::IsPlayersTurn())
            Start("R R G G");
    }
}

} // namespace
} // namespace lorimel
