/*
 * Refuses while taps are blocked or a story or guide shows, then lets the last active window in
 * the manager's list decide.
 */
#include "liveops/HomeQuiet.h"

#include "framework/util/CommonUtil.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "ui/window/UIManager.h"

#include <ranges>

namespace lorimel {

bool IsHomeQuiet(const SceneObject& homeScreen)
{
    if (!CommonUtil::allowClickItem || StorySubSystem::Instance().IsShowing() ||
        GuideSubSystem::Instance().IsShowingGuide())
        return false;

    const std::vector<Handle<UIWindow>> windows = UIManager::Instance().Windows();
    for (const Handle<UIWindow>& window : windows | std::views::reverse) {
        // Windows on the Effect layer or above are passed over; with no other active window the
        // answer is false.
        if (window->Owner().ActiveSelf() && window->uiWindowLayer < UIWindowLayer::Effect)
            return &window->Owner() == &homeScreen;
    }
    return false;
}

} // namespace lorimel
