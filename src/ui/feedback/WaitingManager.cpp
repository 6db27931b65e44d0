/*
 * Shows and hides the waiting overlay, switching isShowing, the overlay object and ForbidenExit
 * together.
 */
#include "ui/feedback/WaitingManager.h"

#include "framework/systems/BackEventManager.h"
#include "ui/feedback/GameWaitingPanelController.h"

namespace lorimel {

void WaitingManager::OpenWindow(float delayTime)
{
    SetShowing(true);
    m_Waiting->Show(delayTime);
}

void WaitingManager::CloseWindow()
{
    // Otherwise a needless close could clear a ForbidenExit that was set elsewhere.
    if (isShowing)
        SetShowing(false);
}

void WaitingManager::SetShowing(bool showing)
{
    isShowing = showing;
    m_Waiting->Owner().SetActive(showing);
    BackEventManager::Instance().ForbidenExit = showing;
}

} // namespace lorimel
