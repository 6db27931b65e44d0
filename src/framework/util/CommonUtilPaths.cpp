/*
 * Computes the curved paths as lists of points. A control point is set beside the middle of the
 * flight, and SampleCurve then walks the Bezier curve through GetLerpPoint at even steps of its
 * parameter. midPoint and midPoint1 differ in the point towards which they bend.
 */
#include "framework/util/CommonUtil.h"

namespace lorimel {

namespace {

// `towards` is a position, not a direction: the middle moves at most 3 units towards it, in the
// plane z = 0. For a flight from (0, 0) to (10, 0), midPoint passes (0, -10), and (5, 0) moves to
// about (3.66, -2.68).
Vec3 BesideTheMiddle(Vec3 first, Vec3 second, Vec2 towards)
{
    constexpr float kLargestBend = 3;
    return MoveTowards(Vec3{Vec2{first + second} / 2.0f, 0}, Vec3{towards, 0}, kLargestBend);
}

bool IsSamePoint(Vec3 a, Vec3 b)
{
    constexpr float kTolerance = 1e-5f;
    return glm::distance(a, b) < kTolerance;
}

} // namespace

Vec3 CommonUtil::midPoint(Vec3 first, Vec3 second)
{
    const Vec3 flight = second - first;
    return BesideTheMiddle(first, second, {flight.y, -flight.x});
}

Vec3 CommonUtil::midPoint1(Vec3 first, Vec3 second)
{
    const Vec3 flight = second - first;
    return BesideTheMiddle(first, second, {flight.y, flight.x});
}

// Mirrors x and y but keeps the z of `first`: (1, 1, 5) and (3, 2, 0) give (5, 3, 5).
Vec3 CommonUtil::GenerateTurningPoint(Vec3 first, Vec3 second)
{
    return {Vec2{second + (second - first)}, first.z};
}

Vec3 CommonUtil::GetLerpPoint(std::span<const Vec3> points, float delta)
{
    std::vector<Vec3> level(points.begin(), points.end());
    // Each pass blends neighbours and drops the last entry until one is left: 0, 10, 20 at 0.5
    // become 5, 15 and then 10.
    for (; level.size() > 1; level.pop_back()) {
        for (std::size_t i = 0; i + 1 < level.size(); ++i)
            level[i] = Lerp(level[i], level[i + 1], delta);
    }
    // Throws std::out_of_range when there were no points.
    return level.at(0);
}

std::vector<Vec3> CommonUtil::SampleCurve(Vec3 start, Vec3 control, Vec3 end, int steps)
{
    const Vec3 controls[] = {start, control, end};
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        // With 0 steps only the start is sampled; a negative count never enters the loop and gives
        // an empty path.
        const float delta = steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0;
        const Vec3 point = GetLerpPoint(controls, delta);
        if (!IsSamePoint(point, kZero) && (path.empty() || !IsSamePoint(point, path.back())))
            path.push_back(point);
    }
    return path;
}

// `pointCount` is the number of steps, so the path can hold one point more than that.
std::vector<Vec3> CommonUtil::GenerateBezierPoints(Vec3 start, Vec3 end, int pointCount)
{
    return SampleCurve(start, midPoint(start, end), end, pointCount);
}

std::vector<Vec3> CommonUtil::GenerateBezierPoints1(Vec3 start, Vec3 end, int pointCount)
{
    return SampleCurve(start, midPoint1(start, end), end, pointCount);
}

} // namespace lorimel
