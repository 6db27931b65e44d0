/*
 * Computes rectangles, roundings, gradual approaches and rotations from their arguments alone; the
 * one running state, the velocity of SmoothDamp, stays with its caller. Degenerate input is
 * settled before it can divide by zero: equal ends give 0, and a vector without direction gives no
 * rotation. That last case rests on Normalized returning exactly kZero, which AngleAxis and
 * LookRotation compare against.
 */
#include "engine/core/Math.h"

#include <limits>

namespace lorimel {

namespace {

constexpr float kShortestDirection = 1e-5f;

int Saturate(double whole)
{
    using Limits = std::numeric_limits<int>;
    // Clamping passes NaN through, and casting NaN or an out-of-range double to int is undefined,
    // so both are settled before the cast.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

bool Rect::Contains(Vec2 point) const
{
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps disjoint rectangles from getting a negative size: spans 0 to 2 and 5 to
    // 6 give 5 to 5, width 0.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(double value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate(std::ceil(value));
}

bool Approximately(float a, float b)
{
    // The tolerance scales with the larger magnitude, so a tiny value does not count as near 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length)
{
    if (length <= 0)
        return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 becomes 360 in a float, which
    // must turn into 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime)
{
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = from - to;
    // The exact solution of the damped spring, not an approximation, so a long frame cannot
    // overshoot through instability.
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

Vec2 Normalized(Vec2 vector)
{
    return Normalized(Vec3{vector, 0});
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : kZero;
}

Quat FromEuler(Vec3 degrees)
{
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding may push the sine just past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians{std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
    if (std::abs(sinPitch) > 0.99999f)
        radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == kZero)
        return kNoRotation;
    // Zero when `up` lies along `forward`; another axis, not near parallel to z, then stands in.
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == kZero)
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

} // namespace lorimel
