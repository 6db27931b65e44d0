/*
 * Keeps the bar beside the board in step with the running level by redrawing its labels when
 * events arrive. OnCreate finds the labels and the goal container that the other methods use, so
 * it has to run before Init. Init puts in live goal counters, and the bonus later takes their
 * place in the bar.
 */
#include "match/flow/hud/MatchLeftController.h"

#include "engine/ui/graphics/Label.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/text/Localize.h"
#include "match/board/Slot.h"
#include "match/board/level/LevelDesign.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/LevelsManager.h"
#include "match/flow/hud/TargetPanel.h"
#include "match/pieces/bombs/GrayBomb.h"
#include "match/pieces/bombs/HorVCrossGrayBomb.h"
#include "match/pieces/bombs/NodeGrayBomb.h"
#include "match/session/SessionInfo.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

// Looks at the current content of the active slots only. A slot raises one of the three counters
// at most, and other contents raise none.
void CountBombs(LevelAttempt& attempt)
{
    for (const Handle<Slot>& slot : Slot::ActiveSlots()) {
        const Handle<ISlotContent> top = slot->GetCurrentContent();
        if (top.Is<GrayBomb>())
            ++attempt.bombCount;
        else if (top.Is<HorVCrossGrayBomb>())
            ++attempt.rocketCount;
        else if (top.Is<NodeGrayBomb>())
            ++attempt.discoCount;
    }
}

} // namespace

void MatchLeftController::OnCreate()
{
    moveCount = LabelAt("content/moveCount");
    bonusTarget = Child("content/LevelBonus/Coin");
    goals_ = Child("content/goals");

    EventBusManager::Subscribe(EventManagerType::MoveCountChange, this, &MatchLeftController::MoveCountChange);
    EventBusManager::Subscribe(EventManagerType::LevelBonus, this, &MatchLeftController::showLevelBonus);
    EventBusManager::Subscribe(EventManagerType::LevelBonusStep, this, &MatchLeftController::bonusStep);
    // Comes after the handles are found, because ShowLevel writes to moveCount.
    ShowLevel();
}

void MatchLeftController::Init()
{
    TargetPanel::Fill(goals_, TargetPanel::LiveCounters(true));
    ShowLevel();
}

void MatchLeftController::GotoLabby()
{
    if (LevelInPlay::MayBeQuit())
        PopWindowBuilder::Instance().showQuitMatch();
}

void MatchLeftController::ShowLevel()
{
    ShowBonusInPlaceOfGoals(false);
    SetText("content/LevelText", Localize("&key.UI_MATCH_HUD_Level", LevelInPlay::Caption()));
    // The starting number comes from the level design; later ones come from the session, through
    // MoveCountChange. Without a design the label keeps its text.
    if (const auto design = LevelsManager::Instance().CurrLevelDesign())
        moveCount->SetText(std::to_string(design->movesCount));
}

void MatchLeftController::ShowBonusInPlaceOfGoals(bool bonus)
{
    SetVisible("content/LevelBonus", bonus);
}

void MatchLeftController::MoveCountChange()
{
    moveCount->SetText(std::to_string(SessionInfo::current->GetMovesCount()));
    PlayAnimation("Punch", "content/moveCount");
    CountBombs(LevelHelper::Instance());
}

void MatchLeftController::showLevelBonus()
{
    // An empty list just destroys the goal counters, which makes room for the bonus.
    TargetPanel::Fill(goals_, {});
    ShowBonusInPlaceOfGoals(true);
    // Shows the present reward at once instead of waiting for the first step event.
    bonusStep();
}

void MatchLeftController::bonusStep()
{
    SetText("content/LevelBonus/Count", std::to_string(LevelHelper::Instance().LevelClearReward));
    PlayAnimation("Punch", "content/LevelBonus/Coin");
}

} // namespace lorimel
