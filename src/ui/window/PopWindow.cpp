#include "ui/window/PopWindow.h"

#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "framework/util/CommonUtil.h"

namespace lorimel {

void PopWindow::OnCloseWindow(bool destroy)
{
    if (destroy)
        OnRelease();
    else
        Hide();
}

void PopWindow::ReturnToHomeScreen()
{
    if (!GameBase::InHome() || !EventBusManager::HasInstance())
        return;
    CommonUtil::allowClickItem = true;
    EventBusManager::Fire(EventManagerType::ShowUIDecorationMain);
}

} // namespace lorimel
