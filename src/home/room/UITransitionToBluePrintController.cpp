/*
 * Opens the transition window, plays its animation, waits for its length and closes it, while
 * callers time their own steps by that length. The window is checked again after the wait, as it
 * may have been closed meanwhile.
 */
#include "home/room/UITransitionToBluePrintController.h"

#include "ui/window/UIManager.h"

namespace lorimel {

Routine UITransitionToBluePrintController::StartAnimation()
{
    const auto window = UIManager::Instance().OpenWindow<UITransitionToBluePrintController>();
    if (!window)
        co_return;
    window->animLength_ = window->PlayAnimation(animStateName);
    co_yield Seconds{window->animLength_};
    if (window)
        window->CloseWindowWithinUIMgr(true);
}

float UITransitionToBluePrintController::GetAnimationLength()
{
    const auto window = UIManager::Instance().GetOpenedWindow<UITransitionToBluePrintController>();
    return window ? window->animLength_ : 0;
}

} // namespace lorimel
