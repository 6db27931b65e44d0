/*
 * Marks the end notice as shown as soon as the window is set up, and switches the streak off when
 * either button closes it.
 */
#include "liveops/streak/GameWinStreekClosePanelController.h"

#include "framework/events/EventBusManager.h"
#include "liveops/streak/WinStreekMgr.h"

namespace lorimel {

void GameWinStreekClosePanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &GameWinStreekClosePanelController::closePanel);
    OnClick("btn_likeus/GreenImage", &GameWinStreekClosePanelController::closePanel);
    WinStreekMgr& streak = WinStreekMgr::Instance();
    streak.NotShowEndActivityId.reset();
    streak.m_WinStreekInfo.SetIsShowClosePanel(true);
}

void GameWinStreekClosePanelController::Show(const IntentData& objs)
{
    if (!objs.empty())
        manualEnd = objs.GetOr<bool>(0);
}

void GameWinStreekClosePanelController::closePanel()
{
    // The streak is off before the event fires, because the home button answers it by asking
    // isActiveStart.
    WinStreekMgr::Instance().DisActive();
    EventBusManager::Fire(EventManagerType::WinSteakEnd);
    CloseButtonClick();
}

} // namespace lorimel
