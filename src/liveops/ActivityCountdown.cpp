/*
 * Sets up a label's countdown from callbacks; the end is asked for anew at each reading, so a
 * moved end shows up in the label.
 */
#include "liveops/ActivityCountdown.h"

#include "framework/util/CommonUtil.h"
#include "ui/widgets/CountdownLabel.h"

namespace lorimel {

void FollowActivityEnd(const Handle<SceneObject>& label, std::function<DateTime()> end, std::function<void()> ended)
{
    CountdownLabel& countdown = CountdownLabel::On(label);
    // With one second left the label still counts; at 0 it reads Finished.
    countdown.Follow(
        [end] { return CommonUtil::DateTime2Seconds(end()) - CommonUtil::ServerTimeSecond(); },
        [](int seconds) { return seconds < 1 ? std::string{kActivityFinished} : CommonUtil::displayTimeStr(seconds); });
    if (ended)
        countdown.finished.Add(std::move(ended));
}

} // namespace lorimel
