/*
 * Shows one of two groups, chosen by whether a life has been spent on this attempt, and gives up
 * the level only through the quit button.
 */
#include "match/flow/panels/GameQuitPanelController.h"

#include "match/flow/LevelInPlay.h"
#include "match/session/RestartConfig.h"

namespace lorimel {

void GameQuitPanelController::Initialize()
{
    // Both of these take the base class's close path, so neither touches the level.
    OnClick("BaseBoard/CloseButton", &PopWindow::CloseButtonClick);
    OnClick("BottomGroup/ContinueButton/TargetGraphic", &PopWindow::CloseButtonClick);
    OnClick("BottomGroup/QuitButton/TargetGraphic", &GameQuitPanelController::QuitButtonClick);
}

void GameQuitPanelController::Show(const IntentData&)
{
    SetVisible("LoseGroup", RestartConfig::LifeSpent);
    SetVisible("KeepGroup", !RestartConfig::LifeSpent);
    SetText("DescriptionText", RestartConfig::LifeSpent ? "&key.UI_MATCH_QUIT_Msg" : "&key.UI_MATCH_QUIT_Msg_Endless");
}

void GameQuitPanelController::QuitButtonClick()
{
    if (CloseWindowWithinUIMgr())
        LevelInPlay::GiveUp();
}

} // namespace lorimel
