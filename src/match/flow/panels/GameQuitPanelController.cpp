#include "match/flow/panels/GameQuitPanelController.h"

#include "match/flow/LevelInPlay.h"

namespace lorimel {

void GameQuitPanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &PopWindow::CloseButtonClick);
    OnClick("BottomGroup/ContinueButton/TargetGraphic", &PopWindow::CloseButtonClick);
    OnClick("BottomGroup/QuitButton/TargetGraphic", &GameQuitPanelController::QuitButtonClick);
}

void GameQuitPanelController::QuitButtonClick()
{
    if (CloseWindowWithinUIMgr())
        LevelInPlay::GiveUp();
}

} // namespace lorimel
