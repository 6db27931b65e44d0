/*
 * Shows the level's goals briefly as a banner: Initialize fills the row, Show fits it to the
 * screen and starts the stay, and a released pointer cuts that short.
 */
#include "match/flow/panels/GameTargetPanelController.h"

#include "engine/input/Input.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/family/Sound.h"
#include "match/flow/LevelsManager.h"
#include "match/flow/panels/GoalItem.h"
#include "sdk/core/DebugUtil.h"
#include "ui/widgets/ScreenFitUtils.h"

namespace lorimel {

namespace {

// One cue sounds as the goals arrive, the other as they leave.
constexpr MatchCue kGoalsComeIn = MatchCue::Named("GameTargetPanelController.GoalsComeIn");
constexpr MatchCue kGoalsLeave = MatchCue::Named("GameTargetPanelController.GoalsLeave");
constexpr float kStaySeconds = 0.7f;

} // namespace

void GameTargetPanelController::Initialize()
{
    // Without a design the row is left unfilled, and the banner still runs its course.
    if (const auto design = LevelsManager::Instance().CurrLevelDesign())
        GoalItem::PlaceGoalsOf(*design, Child("content/TargetBg/TargetContainer"));
}

void GameTargetPanelController::Show(const IntentData&)
{
    const float scale = ScreenFitUtils::GetScale();
    // Width and height share one factor, so the content keeps its proportions; depth stays at 1.
    Child("content")->SetLocalScale({scale, scale, 1});
    const Vec3 goals = Child("content/TargetBg/TargetContainer")->LocalScale();
    DebugUtil::Log("TargetContainer.transform.localScale= ({:.1f}, {:.1f}, {:.1f})", goals.x, goals.y, goals.z);

    PlaySound(Sound::GoalsShown);
    kGoalsComeIn.PlaySound();
    StayFor(kStaySeconds);
}

void GameTargetPanelController::OnUpdate()
{
    // Polled on each update, so the release may happen anywhere, not just on the banner.
    if (Input::PointerUp())
        Hurry();
}

void GameTargetPanelController::HideAnimation()
{
    kGoalsLeave.PlaySound();
    PlayLeavingAnimation("GameTargetPanel_disappear");
}

} // namespace lorimel
