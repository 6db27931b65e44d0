/*
 * Turns points into a polyline with the running length at each point, so that At can find a place
 * by distance. Extend keeps points_ and distances_ equally long.
 */
#include "engine/animation/tween/Path.h"

#include <glm/gtx/spline.hpp>

namespace lorimel {

namespace {

constexpr int kSamplesPerSegment = 16;

} // namespace

// An empty list throws std::out_of_range here.
Path::Path(const std::vector<Vec3>& points, PathType type) : points_{points.at(0)}, distances_{0}
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1];
        const Vec3 to = points[i];
        if (type == PathType::CatmullRom) {
            // The ends carry straight on.
            const Vec3 before = i > 1 ? points[i - 2] : from + (from - to);
            const Vec3 after = i + 1 < points.size() ? points[i + 1] : to + (to - from);
            for (int sample = 1; sample < kSamplesPerSegment; ++sample)
                Extend(glm::catmullRom(before, from, to, after, static_cast<float>(sample) / kSamplesPerSegment));
        }
        Extend(to);
    }
}

void Path::Extend(Vec3 point)
{
    distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
    points_.push_back(point);
}

Vec3 Path::At(float share) const
{
    const float distance = Clamp01(share) * distances_.back();
    // With distances 0, 3 and 7, a share of 0.5 is 3.5, an eighth along the second piece.
    // upper_bound steps past repeated points, so the piece has a length above zero.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (next == points_.size())
        return points_.back();
    return Lerp(points_[next - 1], points_[next], InverseLerp(distances_[next - 1], distances_[next], distance));
}

} // namespace lorimel
