/*
 * Asks a function for the seconds left in each update and writes the label only when the whole
 * second differs. RunFor is Follow with a function that measures against a fixed end.
 */
#include "ui/widgets/CountdownLabel.h"

#include "engine/time/Time.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/text/Localize.h"

namespace lorimel {

std::string CountdownLabel::DaysOrClock(int seconds)
{
    constexpr int kHour = 60 * 60;
    constexpr int kDay = 24 * kHour;
    if (seconds < kDay)
        return CommonUtil::SecondToTimeFormat(seconds);
    // 190800 seconds give 2 days and 5 hours; minutes are dropped.
    return Localize("&key.UI_COUNTDOWN_Days_Hours", seconds / kDay, CommonUtil::fillFormat(seconds % kDay / kHour));
}

CountdownLabel& CountdownLabel::Follow(SecondsLeft secondsLeft, Format format)
{
    secondsLeft_ = std::move(secondsLeft);
    format_ = std::move(format);
    // Forces the text to be written even if the seconds are the same as before.
    shown_.reset();
    announced_ = false;
    Refresh();
    return *this;
}

CountdownLabel& CountdownLabel::RunFor(std::int64_t seconds, Format format)
{
    constexpr std::int64_t kMillis = 1000;
    const std::int64_t end = Time::UtcMillis() + seconds * kMillis;
    // Rounds up, so 4001 ms show as 5 and zero comes only at the end.
    return Follow([end] { return (end - Time::UtcMillis() + kMillis - 1) / kMillis; }, std::move(format));
}

void CountdownLabel::OnUpdate()
{
    if (!secondsLeft_)
        return;
    Refresh();
    const bool over = shown_ == 0;
    // Raises only on the change to zero, not in each frame after it.
    if (!std::exchange(announced_, over) && over)
        finished.Raise();
}

void CountdownLabel::Refresh()
{
    const int seconds = static_cast<int>(std::clamp<std::int64_t>(secondsLeft_(), 0, std::numeric_limits<int>::max()));
    if (std::exchange(shown_, seconds) != seconds)
        GetComponent<LabelBase>()->SetText(format_(seconds));
}

} // namespace lorimel
