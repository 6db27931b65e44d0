/*
 * Shows the end notice of the medal pass, marks it as shown on opening, and switches the pass off
 * on OK.
 */
#include "liveops/pass/GameOnePassClosePanelController.h"

#include "framework/events/EventBusManager.h"
#include "liveops/pass/OneTimePassMgr.h"

namespace lorimel {

void GameOnePassClosePanelController::Initialize()
{
    OnClick("btnOk/GreenImage", &GameOnePassClosePanelController::okBtnClick);
    OneTimePassMgr::Instance().m_OneTimePassInfo.SetIsShowClosePanel(true);
}

void GameOnePassClosePanelController::okBtnClick()
{
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    pass.NotShowEndActivityId.reset();
    // Comes before the event, since listeners such as the home button read the manager's state
    // when it fires.
    pass.DisActive();
    EventBusManager::Fire(EventManagerType::OneTimePass, false);
    CloseButtonClick();
}

} // namespace lorimel
