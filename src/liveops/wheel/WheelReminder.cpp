#include "liveops/wheel/WheelReminder.h"

#include "engine/time/Time.h"
#include "framework/util/CommonUtil.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "liveops/wheel/PrizeWheel.h"
#include "liveops/wheel/UISpinController.h"
#include "ui/window/UIManager.h"

#include <ranges>

namespace lorimel {

namespace {

/// Long enough for a story, a guide or a notice that is on its way to come first.
constexpr float kQuietSeconds = 1;

} // namespace

void WheelReminder::OnHomeEntered()
{
    isDue_ = PrizeWheel::IsUnlocked();
    quietSeconds_ = 0;
}

void WheelReminder::OnUpdate()
{
    if (!isDue_)
        return;
    quietSeconds_ = IsHomeQuiet() ? quietSeconds_ + Time::Delta() : 0;
    if (quietSeconds_ < kQuietSeconds)
        return;
    isDue_ = false;
    UISpinController::InitSpinData();
}

bool WheelReminder::IsHomeQuiet() const
{
    if (!CommonUtil::allowClickItem || StorySubSystem::Instance().IsShowing() ||
        GuideSubSystem::Instance().IsShowingGuide())
        return false;

    const std::vector<Handle<UIWindow>> windows = UIManager::Instance().Windows();
    for (const Handle<UIWindow>& window : windows | std::views::reverse) {
        if (window->Owner().ActiveSelf() && window->uiWindowLayer < UIWindowLayer::Effect)
            return &window->Owner() == &Owner();
    }
    return false;
}

} // namespace lorimel
