/*
 * Turns the manager's closing call into either a hide or a release, and restores the home screen
 * for windows that covered it.
 */
#include "ui/window/PopWindow.h"

#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "framework/util/CommonUtil.h"

namespace lorimel {

void PopWindow::OnCloseWindow(bool destroy)
{
    // One or the other: Hide is not run when the window closes for good.
    if (destroy)
        OnRelease();
    else
        Hide();
}

void PopWindow::ReturnToHomeScreen()
{
    if (GameBase::InHome())
        ReturnToHomeScreenInAnyScene();
}

void PopWindow::ReturnToHomeScreenInAnyScene()
{
    // Set even when there is no event bus to announce the return.
    CommonUtil::allowClickItem = true;
    if (EventBusManager::HasInstance())
        EventBusManager::Fire(EventManagerType::ShowUIDecorationMain);
}

} // namespace lorimel
