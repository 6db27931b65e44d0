/*
 * Moves an object along a quadratic curve, either frame by frame as a component set up through
 * InitData, or as a tween over sampled points through DoBezier.
 */
#include "ui/reward/FlyTransformEffect.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "framework/util/CommonUtil.h"

namespace lorimel {

void FlyTransformEffect::InitData(Vec2 srcPos, Vec2 controlPos, Vec2 destPos, float totalTime, float delay,
                                  std::function<void()> callback)
{
    srcPos_ = srcPos;
    controlPos_ = controlPos;
    destPos_ = destPos;
    timeTotal_ = totalTime;
    timeDelay_ = delay;
    tick_ = 0;
    callBack_ = std::move(callback);
    MoveTo(srcPos);
}

// Each frame does one thing: it counts down the delay, moves the object, or reports the arrival.
void FlyTransformEffect::OnUpdate()
{
    if (timeDelay_ > 0) {
        timeDelay_ -= Time::Delta();
    } else if (tick_ < timeTotal_) {
        tick_ += Time::Delta();
        // The last step may overshoot, but the clamp in Bezier turns 1.02 into 1, so the object
        // ends exactly on its destination.
        MoveTo(Bezier(tick_ / timeTotal_, srcPos_, controlPos_, destPos_));
    } else if (const std::function<void()> callback = std::exchange(callBack_, nullptr)) {
        callback();
    }
}

void FlyTransformEffect::DoBezier(const Handle<SceneObject>& object, Vec3 srcPos, Vec3 destPos, float time,
                                  std::function<void()> action)
{
    constexpr float kPointsPerSecond = 20;
    // Rounded up, so 0.33 seconds give 7 points rather than 6.
    const int pointCount = static_cast<int>(std::ceil(time * kPointsPerSecond));
    Tweens::FollowPath(object, GenerateBezierPoints(srcPos, destPos, pointCount), time, PathType::CatmullRom)
        .OnComplete(std::move(action));
}

std::vector<Vec3> FlyTransformEffect::GenerateBezierPoints(Vec3 start, Vec3 end, int pointCount)
{
    return CommonUtil::SampleCurve(start, GenerateTurningPoint(start, end), end, pointCount);
}

Vec3 FlyTransformEffect::GenerateTurningPoint(Vec3 firstPoint, Vec3 secondPoint)
{
    const float across = Random::Range(-0.4f, 0.4f);
    const float along = Random::Range(0.2f, 0.9f);
    return firstPoint + (secondPoint - firstPoint) * Vec3{across, along, 0};
}

} // namespace lorimel
