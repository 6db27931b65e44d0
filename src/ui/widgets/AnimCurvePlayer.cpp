/*
 * Places the object at the part of the way that the curve gives for the time played, from a start
 * taken once to a target looked up in each frame.
 */
#include "ui/widgets/AnimCurvePlayer.h"

#include "engine/time/Time.h"

namespace lorimel {

void AnimCurvePlayer::OnStart()
{
    isPlay = isPlaying = false;
    start_ = Owner().Position();
}

void AnimCurvePlayer::OnUpdate()
{
    constexpr float kShortestWay = 0.05f;
    if (isPlay) {
        const Vec3 target = targetTransform->Position();
        timer_ += Time::Delta();
        // A way of 0.05 or less counts as covered, whatever the curve says.
        const float progress = glm::distance(start_, target) > kShortestWay ? timeCurve.Evaluate(timer_) : 1;
        Owner().SetPosition(Lerp(start_, target, progress));
        isPlay = progress < 1;
    }
    isPlaying = isPlay;
    if (!isPlay)
        timer_ = 0;
}

} // namespace lorimel
