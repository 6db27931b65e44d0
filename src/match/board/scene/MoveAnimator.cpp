/*
 * Starts tweens that move objects, and works out how long a collected piece flies. Both collection
 * effects draw a random base time and lengthen it through Stretch, then return the total at once
 * while the tween runs on.
 */
#include "match/board/scene/MoveAnimator.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "framework/util/CommonUtil.h"

namespace lorimel {
namespace {

constexpr float kMiddlingFlight = 4.5f;
constexpr float kLongFlight = 6;
constexpr int kCurveSegments = 10;
constexpr float kShallowestDip = 0.9f;
constexpr float kDeepestDip = 1.5f;

} // namespace

void MoveAnimator::MoveObject(const Handle<SceneObject>& object, Vec3 to, float seconds)
{
    Tweens::Move(object, to, seconds);
}

float MoveAnimator::PlayCollectionEffect(const Handle<SceneObject>& object, Vec3 start, Vec3 end) const
{
    // With a base of 0.16 and the default rates, a flight 3 units across takes 0.16 * (1 + 2.55),
    // about 0.57 seconds.
    const float seconds = Random::Range(firstMinTime_, firstMaxTime_) * (1 + Stretch(end.x - start.x));
    Tweens::FollowPath(object, CommonUtil::GenerateBezierPoints(start, end, kCurveSegments), seconds,
                       PathType::CatmullRom)
        .Eased(Ease::OutFlash);
    return seconds;
}

float MoveAnimator::PlayCollectionEffect1(const Handle<SceneObject>& object, Vec3 start, Vec3 end) const
{
    const float dipSeconds = Random::Range(firstMinTime_, firstMaxTime_);
    // Measured from the start and not from the bottom of the dip, so the dip's random depth does
    // not change the time.
    const float riseSeconds = dipSeconds * Stretch(end.y - start.y);
    const Vec3 bottom = start - kUp * Random::Range(kShallowestDip, kDeepestDip);
    Sequence{}
        .Then(Tweens::Move(object, bottom, dipSeconds))
        .Then(Tweens::Move(object, end, riseSeconds).Eased(Ease::InOutSine));
    return dipSeconds + riseSeconds;
}

// Longer flights pay less per unit. By default 3 units give 2.55, 5 give 3.25 and 8 give 3.6. The
// bounds belong to the shorter band: exactly 6 is still middling.
float MoveAnimator::Stretch(float distance) const
{
    if (distance > kLongFlight)
        return distance * secondDownTime_;
    return std::abs(distance) * (distance > kMiddlingFlight ? secondCenterTime_ : secondUpTime_);
}

} // namespace lorimel
