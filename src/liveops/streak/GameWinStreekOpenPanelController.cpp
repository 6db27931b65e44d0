/*
 * Switches the streak on while the notice is being set up, so closePanel just marks the notice as
 * shown, closes it, reports and announces the start.
 */
#include "liveops/streak/GameWinStreekOpenPanelController.h"

#include "framework/events/EventBusManager.h"
#include "liveops/streak/WinStreekMgr.h"

namespace lorimel {

void GameWinStreekOpenPanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &GameWinStreekOpenPanelController::closePanel);
    OnClick("btn/GreenImage", &GameWinStreekOpenPanelController::closePanel);
    WinStreekMgr::Instance().Active();
}

void GameWinStreekOpenPanelController::closePanel()
{
    WinStreekMgr& streak = WinStreekMgr::Instance();
    // Keeps needShowOpenPanel from asking for the notice again in this running.
    streak.m_WinStreekInfo.SetIsShowOpenPanel(true);
    CloseButtonClick();
    streak.Report(OpsEventAction::PopMain, "promotion");
    EventBusManager::Fire(EventManagerType::WinSteakStart);
}

} // namespace lorimel
