/*
 * Shows the time left until midnight on its own label and fires ShowTreasureTimer when it runs
 * out.
 */
#include "liveops/treasure/TimeCountDownController.h"

#include "engine/ui/graphics/LabelBase.h"
#include "framework/events/EventBusManager.h"
#include "liveops/treasure/GameTreasureMgr.h"

namespace lorimel {

bool TimeCountDownController::checkCountDown()
{
    const bool isCounting = GameTreasureMgr::Instance().isCountDownShow();
    midnight_.reset();
    if (isCounting) {
        midnight_ = DateTime::Today().AddDays(1);
        ShowTimeLeft();
    }
    Owner().SetActive(isCounting);
    return isCounting;
}

std::string TimeCountDownController::displayTimeStr(std::int64_t second)
{
    // 3725 seconds give "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", second / 3600, second % 3600 / 60, second % 60);
}

void TimeCountDownController::OnUpdate()
{
    if (!midnight_)
        return;
    ShowTimeLeft();
    if (DateTime::Now() < *midnight_)
        return;
    // Cleared before the event, whose listeners may call checkCountDown and set it anew. Without a
    // midnight OnUpdate does nothing, so the event is not repeated on the next update.
    midnight_.reset();
    EventBusManager::Fire(EventManagerType::ShowTreasureTimer, false);
}

void TimeCountDownController::ShowTimeLeft() const
{
    const auto seconds = static_cast<std::int64_t>((*midnight_ - DateTime::Now()).TotalSeconds());
    // The last update can come just after midnight; the label then reads 00:00:00 and not a
    // negative time.
    GetComponent<LabelBase>()->SetText(displayTimeStr(std::max<std::int64_t>(seconds, 0)));
}

} // namespace lorimel
