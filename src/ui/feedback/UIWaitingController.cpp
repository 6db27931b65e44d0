/*
 * Counts a timeout down each frame and, when it runs out, calls the callback and then closes the
 * window.
 */
#include "ui/feedback/UIWaitingController.h"

#include "engine/time/Time.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void UIWaitingController::Popup(float timeout, std::function<void()> onTimeout)
{
    if (const auto window = UIManager::Instance().OpenWindow<UIWaitingController>()) {
        window->timeout_ = timeout;
        window->onTimeout_ = std::move(onTimeout);
    }
}

void UIWaitingController::OnUpdate()
{
    timeout_ -= Time::Delta();
    if (timeout_ > 0)
        return;
    // Emptied before the call, so a further update can't run the callback twice.
    if (const std::function<void()> onTimeout = std::exchange(onTimeout_, nullptr))
        onTimeout();
    CloseWindowWithinUIMgr(true);
}

} // namespace lorimel
