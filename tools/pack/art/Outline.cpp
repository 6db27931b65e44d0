#include "pack/art/Outline.h"

#include "engine/assets/PixelCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lorimel::pack {
namespace {

using Point = std::array<float, 2>;
using Polygon = std::vector<Point>;

constexpr int kAlpha = 3;
/// Filtering reads a little past the last pixel that shows, and further in a copy kept at half size.
constexpr float kReach = 2;
/// The software renderer sets up each triangle on the thread that draws, while its other threads fill pixels. So only
/// drawings of many pixels are outlined, since smaller ones are often shown under their size and many at once as
/// particles; and only where the outline leaves out a good share of the rectangle.
constexpr int kLeastPixels = 170 * 170;
constexpr float kMostShare = 0.75f;
/// A smaller hole is not worth its corners.
constexpr float kLeastHoleShare = 0.1f;
/// An outline of more corners is taken only when it leaves out more than this share of the rectangle besides.
constexpr float kShareWorthMoreCorners = 0.05f;
/// The ways that an outline's edges may face, evenly round from straight down. Each is a multiple of four, so that
/// the outline keeps to the rectangle.
constexpr int kSides[] = {8, 16, 32};
/// Corners nearer than this are made one, so that the triangle between them covers nothing; and the hole keeps this
/// far inside, so that no triangle lies flat along an edge. A thin triangle turned over by rounding would cover some
/// pixel twice.
constexpr float kNearest = 0.01f;

/// Axis-aligned, y running up.
struct Box {
    float left;
    float bottom;
    float right;
    float top;
};

Point Facing(int side, int sides)
{
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * side / sides;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

float Cross(Point origin, Point a, Point b)
{
    return (a[0] - origin[0]) * (b[1] - origin[1]) - (a[1] - origin[1]) * (b[0] - origin[0]);
}

float AreaOf(const Polygon& polygon)
{
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += Cross({0, 0}, polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

/// Each pixel that shows, widened by what filtering reads around it. Y runs up.
std::vector<Box> ShownPixels(const Picture& picture)
{
    std::vector<Box> shown;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const std::size_t at = (static_cast<std::size_t>(row) * picture.width + column) * PixelCodec::kChannels;
            const auto x = static_cast<float>(column);
            const auto y = static_cast<float>(picture.height - 1 - row);
            if (picture.pixels[at + kAlpha] != 0)
                shown.push_back({x - kReach, y - kReach, x + 1 + kReach, y + 1 + kReach});
        }
    }
    return shown;
}

/// How far out the boxes reach, each way that an edge faces.
std::vector<float> Reaches(const std::vector<Box>& boxes, int sides)
{
    std::vector<float> reaches(sides, std::numeric_limits<float>::lowest());
    for (int side = 0; side < sides; ++side) {
        const auto [x, y] = Facing(side, sides);
        for (const Box& box : boxes)
            reaches[side] =
                std::max(reaches[side], x * (x > 0 ? box.right : box.left) + y * (y > 0 ? box.top : box.bottom));
    }
    return reaches;
}

/// The polygon of edges at the given reaches. Each edge touches a box, so each corner is where two neighbouring edges
/// meet.
Polygon Around(const std::vector<float>& reaches)
{
    const int sides = static_cast<int>(reaches.size());
    Polygon corners;
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        const Point a = Facing(side, sides);
        const Point b = Facing(next, sides);
        const float determinant = a[0] * b[1] - a[1] * b[0];
        corners.push_back({(reaches[side] * b[1] - reaches[next] * a[1]) / determinant,
                           (a[0] * reaches[next] - b[0] * reaches[side]) / determinant});
    }
    // Where the drawing has a sharp corner, several edges meet there.
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Point& last = corners[corner - 1];
        if (std::hypot(corners[corner][0] - last[0], corners[corner][1] - last[1]) < kNearest)
            corners[corner] = last;
    }
    if (std::hypot(corners.back()[0] - corners[0][0], corners.back()[1] - corners[0][1]) < kNearest)
        corners.back() = corners[0];
    return corners;
}

/// The largest regular polygon with edges facing as many ways around `middle` that keeps within the reaches and
/// overlaps no box.
Polygon HoleIn(const std::vector<Box>& boxes, Point middle, const std::vector<float>& reaches)
{
    const int sides = static_cast<int>(reaches.size());
    float inside = std::numeric_limits<float>::max();
    for (int side = 0; side < sides; ++side) {
        const auto [x, y] = Facing(side, sides);
        inside = std::min(inside, reaches[side] - x * middle[0] - y * middle[1]);
    }
    // The edges face both ways along each axis, so the point of a box nearest the middle is nearest along each axis.
    for (const Box& box : boxes) {
        const float across = std::max({0.0f, box.left - middle[0], middle[0] - box.right});
        const float up = std::max({0.0f, box.bottom - middle[1], middle[1] - box.top});
        float distance = 0;
        for (int side = 0; side < sides; ++side) {
            const auto [x, y] = Facing(side, sides);
            distance = std::max(distance, std::abs(x) * across + std::abs(y) * up);
        }
        inside = std::min(inside, distance);
    }

    const float toCorner = std::max(inside - kNearest, 0.0f) / std::cos(static_cast<float>(std::numbers::pi) / sides);
    Polygon corners;
    for (int side = 0; side < sides; ++side) {
        const Point a = Facing(side, sides);
        const Point b = Facing((side + 1) % sides, sides);
        const float length = std::hypot(a[0] + b[0], a[1] + b[1]);
        corners.push_back(
            {middle[0] + toCorner * (a[0] + b[0]) / length, middle[1] + toCorner * (a[1] + b[1]) / length});
    }
    return corners;
}

/// A fan needs no corner twice.
void DropRepeats(Polygon& polygon)
{
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    if (polygon.size() > 1 && polygon.back() == polygon.front())
        polygon.pop_back();
}

/// A band of quads between two polygons whose edges face alike, or a fan without a hole. Empty should some triangle
/// turn over, as it would were the hole's corners not in turn inside the outer ones, and cover another.
std::vector<std::uint16_t> Join(const Polygon& outer, const Polygon& hole)
{
    const auto count = static_cast<std::uint16_t>(outer.size());
    std::vector<std::uint16_t> triangles;
    if (hole.empty()) {
        for (std::uint16_t corner = 1; corner + 1 < count; ++corner) {
            const auto next = static_cast<std::uint16_t>(corner + 1);
            if (Cross(outer[0], outer[corner], outer[next]) < 0)
                return {};
            triangles.insert(triangles.end(), {0, corner, next});
        }
        return triangles;
    }
    for (std::uint16_t corner = 0; corner < count; ++corner) {
        const auto next = static_cast<std::uint16_t>((corner + 1) % count);
        if (Cross(outer[corner], outer[next], hole[next]) < 0 || Cross(outer[corner], hole[next], hole[corner]) < 0)
            return {};
        triangles.insert(triangles.end(),
                         {corner, next, static_cast<std::uint16_t>(count + next), corner,
                          static_cast<std::uint16_t>(count + next), static_cast<std::uint16_t>(count + corner)});
    }
    return triangles;
}

} // namespace

Outline Outline::Of(const Picture& picture)
{
    const auto width = static_cast<float>(picture.width);
    const auto height = static_cast<float>(picture.height);
    if (picture.width * picture.height < kLeastPixels)
        return {};
    std::vector<Box> boxes = ShownPixels(picture);
    if (boxes.empty())
        return {};
    // Cut to the rectangle, outside which lie other drawings.
    for (Box& box : boxes)
        box = {std::max(box.left, 0.0f), std::max(box.bottom, 0.0f), std::min(box.right, width),
               std::min(box.top, height)};

    Outline best;
    float bestShare = kMostShare;
    for (const int sides : kSides) {
        const std::vector<float> reaches = Reaches(boxes, sides);
        Polygon points = Around(reaches);
        const Point middle{(reaches[sides / 4] - reaches[3 * sides / 4]) / 2, (reaches[sides / 2] - reaches[0]) / 2};
        Polygon hole = HoleIn(boxes, middle, reaches);
        if (AreaOf(hole) < kLeastHoleShare * width * height)
            hole.clear();
        if (hole.empty())
            DropRepeats(points);
        std::vector<std::uint16_t> triangles = Join(points, hole);
        if (triangles.empty() && !hole.empty()) {
            hole.clear();
            DropRepeats(points);
            triangles = Join(points, hole);
        }
        if (triangles.empty())
            continue;
        const float share = (AreaOf(points) - AreaOf(hole)) / (width * height);
        if (share > bestShare - (best.points.empty() ? 0 : kShareWorthMoreCorners))
            continue;

        points.insert(points.end(), hole.begin(), hole.end());
        for (Point& point : points)
            point = {std::clamp(point[0] / width, 0.0f, 1.0f), std::clamp(point[1] / height, 0.0f, 1.0f)};
        best = {std::move(points), std::move(triangles)};
        bestShare = share;
    }
    return best;
}

} // namespace lorimel::pack
