/*
 * Shows the win streak's levels, their boosters and a bar that moves from the level last shown to
 * the current one. Show stores who opened the panel and sets the bar's start and target, OnUpdate
 * moves it frame by frame, and closePanel uses the stored opener to decide what follows. The level
 * last shown is kept outside the panel, so a change is animated on one opening and not on the
 * next.
 */
#include "liveops/streak/GameWinStreekLevePanelController.h"

#include "engine/core/FrameLoop.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/AubrellUIBase.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/streak/WinStreekMgr.h"
#include "ui/reward/RewardRow.h"

#include <map>

namespace lorimel {

namespace {

// Initialize writes the time once itself, so the text is right before the first second has passed.
constexpr float kCountdownSeconds = 1;
/// How fast the bar empties after a loss, in percent a frame.
constexpr float kDrainPerFrame = 3;

} // namespace

void GameWinStreekLevePanelController::Initialize()
{
    for (int n = 1; n <= totalCount; ++n) {
        const std::string level = fmt::format("Level{}", n);
        // Levels and their child names count from 1, the arrays from 0.
        levelObjs[n - 1] = Child(level);
        achieveLightBgs[n - 1] = Child(level + "/AchieveLightBg");
        AchieveBgs[n - 1] = Child(level + "/AchieveBg");
        ShowBoosters(n);
    }
    OnClick("BaseBoard/CloseButton", [this] { closePanel(true); });
    OnClick("PlayButton/GreenImage", [this] { closePanel(false); });
    TimeText = LabelAt("TimeText");
    levelSlider = Child<Image>("BarObj/Fill");
    WinStreekMgr::Instance().ShowCountdown(*TimeText);
}

void GameWinStreekLevePanelController::ShowBoosters(int level) const
{
    // Gathers repeated boosters into one entry with a count: ids 3, 3, 5 become two of 3 and one
    // of 5. The map also puts them in order of id.
    std::map<int, int> counts;
    for (const int id : WinStreekMgr::sortBoosters(level))
        ++counts[id];
    RewardList boosters;
    for (const auto& [id, count] : counts)
        boosters.push_back(AddGoodData::Of(static_cast<GoodId>(id), count));
    Child<RewardRow>(fmt::format("Level{}/Rewards", level))->Show(boosters);
}

void GameWinStreekLevePanelController::Show(const IntentData& objs)
{
    // The first argument is the callback and the optional second one the opener; without arguments
    // both members keep their values.
    if (!objs.empty()) {
        callback = objs.GetOr<std::function<void()>>(0);
        if (objs.size() >= 2)
            from = objs.GetOr<int>(1);
    }
    showWinStreakRewards();
}

void GameWinStreekLevePanelController::showWinStreakRewards()
{
    const int current = WinStreekMgr::Instance().CurrentWinStreekLevel();
    const int last = WinStreekMgr::LastStreakLevel();
    for (int n = 1; n <= totalCount; ++n) {
        achieveLightBgs[n - 1]->SetActive(n == current);
        AchieveBgs[n - 1]->SetActive(n == current);
    }
    // With no change since the last showing, the bar is set at once and no sound plays.
    if (last == current) {
        levelSlider->SetFillAmount(static_cast<float>(current) * kPercentPerLevel / 100);
        return;
    }
    // Progress is held in percent, and SetFillAmount takes a fraction, hence the division by 100.
    displayProgress = static_cast<float>(last) * kPercentPerLevel;
    toProgress = current < 1 ? 0.1f : static_cast<float>(current) * kPercentPerLevel;
    levelSlider->SetFillAmount(displayProgress / 100);
    // Stored when the animation is set up, not when it ends, so closing the panel early does not
    // replay it next time.
    WinStreekMgr::SetLastStreakLevel(current);
    if (current >= 1)
        PlaySound(Sound::WinStreakRises);
}

void GameWinStreekLevePanelController::OnUpdate()
{
    const WinStreekMgr& streak = WinStreekMgr::Instance();
    if (!streak.isActiveStart())
        return;
    // A lost streak drains by kDrainPerFrame and stops at 0: from 10 the bar goes to 7, 4, 1 and
    // 0. A rise adds the level itself as percent each frame, so level 3 climbs three times as fast
    // as level 1, and stops at toProgress.
    const int current = streak.CurrentWinStreekLevel();
    if (current < 1 && displayProgress > 0)
        displayProgress = std::max(displayProgress - kDrainPerFrame, 0.0f);
    else if (current >= 1 && displayProgress < toProgress)
        displayProgress = std::min(displayProgress + static_cast<float>(current), toProgress);
    else
        return;
    levelSlider->SetFillAmount(displayProgress / 100);
}

void GameWinStreekLevePanelController::OnFixedStep()
{
    timetap += FrameLoop::kFixedStepSeconds;
    if (timetap < kCountdownSeconds)
        return;
    timetap = 0;
    WinStreekMgr::Instance().ShowCountdown(*TimeText);
}

bool GameWinStreekLevePanelController::OnBack()
{
    // Going back counts as the close button, so it does not start a match.
    closePanel(true);
    return true;
}

void GameWinStreekLevePanelController::closePanel(bool closeBtn)
{
    switch (from) {
    case 0: {
        // Decided before the panel closes. The play button leads to a match only while the
        // player's level is within the last configured one; otherwise it goes home like the close
        // button.
        const bool play =
            !closeBtn && MUserInfoManager::Instance().GetLevel() <= StoreManager::Instance().LastGameConfig()->levelMax;
        CloseButtonClick();
        if (play)
            AubrellCommon::Instance().m_UI->ShowMatchStartPanel();
        else
            ReturnToHomeScreen();
        break;
    }
    // Runs the callback without closing the panel here, so closing it is left to the opener.
    case 1:
        if (callback)
            callback();
        break;
    case 2: {
        // Copied first, so the call after CloseButtonClick does not read the panel's member. The
        // callback runs once the return home has been asked for.
        const auto action = callback;
        CloseButtonClick();
        ReturnToHomeScreen();
        if (action)
            action();
        break;
    }
    default:
        break;
    }
}

} // namespace lorimel
