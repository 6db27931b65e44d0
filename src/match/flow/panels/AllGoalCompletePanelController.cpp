/*
 * Slides a "Level Complete!" banner in from the left, holds it and sends it out to the right. Show
 * starts the entry and hands the timing to StayFor, which calls HideAnimation when the stay is
 * over.
 */
#include "match/flow/panels/AllGoalCompletePanelController.h"

#include "engine/animation/clip/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "gamedata/family/MatchCue.h"

namespace lorimel {

namespace {

constexpr MatchCue kLevelComplete = MatchCue::Named("AllGoalCompletePanelController.LevelComplete");
constexpr float kSlideDistance = 750;
constexpr float kStaySeconds = 0.5f;

} // namespace

void AllGoalCompletePanelController::Initialize()
{
    SetText("DescriptionText", "Level Complete!");
}

void AllGoalCompletePanelController::Show(const IntentData&)
{
    // In place of the clip that flies the coins.
    GetComponent<Animator>()->Play("still");
    Owner().SetLocalPosition({-kSlideDistance, 0, 0});
    Tweens::LocalMoveX(OwnerHandle(), 0, kSlideSeconds);
    kLevelComplete.PlaySound();
    // With the default slide times this makes 0.5 s in, about 25 frames of stay and 0.5 s out.
    StayFor(kStaySeconds);
}

void AllGoalCompletePanelController::HideAnimation()
{
    Tweens::LocalMoveX(OwnerHandle(), kSlideDistance, kSlideSeconds);
}

} // namespace lorimel
