#include "liveops/ActivityCountdown.h"

#include "framework/util/CommonUtil.h"
#include "ui/widgets/CountdownLabel.h"

#include <fmt/format.h>

namespace lorimel {

void FollowActivityEnd(const Handle<SceneObject>& label, std::function<DateTime()> end, std::function<void()> ended)
{
    CountdownLabel& countdown = CountdownLabel::On(label);
    countdown.Follow([end] { return CommonUtil::DateTime2Seconds(end()) - CommonUtil::ServerTimeSecond(); },
                     [](int seconds) {
                         if (seconds < 1)
                             return std::string{kActivityFinished};
                         if (seconds >= 3600)
                             return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
                         return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
                     });
    if (ended)
        countdown.finished.Add(std::move(ended));
}

} // namespace lorimel
