#include "pack/art/Outline.h"

#include "engine/assets/PixelCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lorimel::pack {
namespace {

using Point = std::array<float, 2>;
using Octagon = std::array<Point, 8>;

constexpr int kAlpha = 3;
/// Filtering reads a little past the last pixel that shows, and further in a copy kept at half size.
constexpr float kReach = 2;
/// Below this many pixels, or over this share of the rectangle, the outline's corners cost more than they save.
constexpr int kLeastPixels = 64 * 64;
constexpr float kMostShare = 0.7f;
/// A smaller hole is not worth its eight corners.
constexpr float kLeastHoleShare = 0.1f;

float Cross(Point origin, Point a, Point b)
{
    return (a[0] - origin[0]) * (b[1] - origin[1]) - (a[1] - origin[1]) * (b[0] - origin[0]);
}

float AreaOf(const Octagon& octagon)
{
    float twice = 0;
    for (std::size_t i = 0; i < octagon.size(); ++i)
        twice += Cross({0, 0}, octagon[i], octagon[(i + 1) % octagon.size()]);
    return twice / 2;
}

/// The bounds of x, y, x + y and x - y over some points. Lines at all eight of them touch the points, so that each
/// corner of the octagon that they make is where two neighbouring lines meet.
struct Bounds {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    float leastSum = std::numeric_limits<float>::max();
    float mostSum = std::numeric_limits<float>::lowest();
    float leastDifference = std::numeric_limits<float>::max();
    float mostDifference = std::numeric_limits<float>::lowest();

    void Add(float x0, float y0, float x1, float y1)
    {
        left = std::min(left, x0);
        right = std::max(right, x1);
        bottom = std::min(bottom, y0);
        top = std::max(top, y1);
        leastSum = std::min(leastSum, x0 + y0);
        mostSum = std::max(mostSum, x1 + y1);
        leastDifference = std::min(leastDifference, x0 - y1);
        mostDifference = std::max(mostDifference, x1 - y0);
    }

    bool IsEmpty() const { return left > right; }

    /// Going round anticlockwise from the bottom edge.
    Octagon Corners() const
    {
        return {{{mostDifference + bottom, bottom},
                 {right, right - mostDifference},
                 {right, mostSum - right},
                 {mostSum - top, top},
                 {leastDifference + top, top},
                 {left, left - leastDifference},
                 {left, leastSum - left},
                 {leastSum - bottom, bottom}}};
    }
};

/// Calls `visit(x, y)` for the bottom left corner of each pixel that shows, y running up.
void ForEachShown(const Picture& picture, const auto& visit)
{
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const std::size_t at = (static_cast<std::size_t>(row) * picture.width + column) * PixelCodec::kChannels;
            if (picture.pixels[at + kAlpha] != 0)
                visit(static_cast<float>(column), static_cast<float>(picture.height - 1 - row));
        }
    }
}

/// The largest regular octagon around the middle of `outer` that holds no pixel that shows and lies within it.
Octagon HoleIn(const Picture& picture, const Bounds& outer)
{
    const Point middle{(outer.left + outer.right) / 2, (outer.bottom + outer.top) / 2};
    const float root2 = std::sqrt(2.0f);
    // Measured so that the points at a distance of r make a regular octagon whose edges lie r from the middle.
    float radius =
        std::min({middle[1] - outer.bottom, outer.top - middle[1], middle[0] - outer.left, outer.right - middle[0],
                  (outer.mostSum - middle[0] - middle[1]) / root2, (middle[0] + middle[1] - outer.leastSum) / root2,
                  (outer.mostDifference - middle[0] + middle[1]) / root2,
                  (middle[0] - middle[1] - outer.leastDifference) / root2});
    ForEachShown(picture, [&](float x, float y) {
        const float across = std::max({0.0f, x - kReach - middle[0], middle[0] - (x + 1 + kReach)});
        const float up = std::max({0.0f, y - kReach - middle[1], middle[1] - (y + 1 + kReach)});
        radius = std::min(radius, std::max({across, up, (across + up) / root2}));
    });
    const float in = std::max(radius, 0.0f);
    const float side = in * (root2 - 1);
    const auto at = [&](float x, float y) { return Point{middle[0] + x, middle[1] + y}; };
    return {at(side, -in), at(in, -side), at(in, side),   at(side, in),
            at(-side, in), at(-in, side), at(-in, -side), at(-side, -in)};
}

} // namespace

Outline Outline::Of(const Picture& picture)
{
    const auto width = static_cast<float>(picture.width);
    const auto height = static_cast<float>(picture.height);
    if (picture.width * picture.height < kLeastPixels)
        return {};

    // Each pixel that shows, widened by what filtering reads around it, and cut to the rectangle.
    Bounds bounds;
    ForEachShown(picture, [&](float x, float y) {
        bounds.Add(std::max(0.0f, x - kReach), std::max(0.0f, y - kReach), std::min(width, x + 1 + kReach),
                   std::min(height, y + 1 + kReach));
    });
    if (bounds.IsEmpty())
        return {};

    const Octagon outer = bounds.Corners();
    const Octagon hole = HoleIn(picture, bounds);
    std::vector<Point> points(outer.begin(), outer.end());
    std::vector<std::uint16_t> triangles;
    // A band of quads between the two octagons, whose edges run alike. Should the hole's corners not lie in turn
    // inside the outer ones, some triangle would turn over and cover another.
    bool hasHole = AreaOf(hole) >= kLeastHoleShare * width * height;
    for (std::uint16_t corner = 0; corner < 8 && hasHole; ++corner) {
        const auto next = static_cast<std::uint16_t>((corner + 1) % 8);
        hasHole =
            Cross(outer[corner], outer[next], hole[next]) >= 0 && Cross(outer[corner], hole[next], hole[corner]) >= 0;
        triangles.insert(triangles.end(),
                         {corner, next, static_cast<std::uint16_t>(8 + next), corner,
                          static_cast<std::uint16_t>(8 + next), static_cast<std::uint16_t>(8 + corner)});
    }
    float shown = AreaOf(outer);
    if (hasHole) {
        points.insert(points.end(), hole.begin(), hole.end());
        shown -= AreaOf(hole);
    } else {
        triangles.clear();
        for (std::uint16_t corner = 1; corner + 1 < 8; ++corner)
            triangles.insert(triangles.end(), {0, corner, static_cast<std::uint16_t>(corner + 1)});
    }
    if (shown > kMostShare * width * height)
        return {};

    for (Point& point : points)
        point = {point[0] / width, point[1] / height};
    return {std::move(points), std::move(triangles)};
}

} // namespace lorimel::pack
