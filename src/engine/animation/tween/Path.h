#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace lorimel {

enum class PathType { Linear, CatmullRom };

/// A line through points, travelled at an even speed.
class Path {
public:
    /// Needs at least one point.
    Path(const std::vector<Vec3>& points, PathType type);

    /// The point that lies `share` of the length from the start. It stays at the ends outside 0 to 1.
    Vec3 At(float share) const;

private:
    void Extend(Vec3 point);

    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

} // namespace lorimel
