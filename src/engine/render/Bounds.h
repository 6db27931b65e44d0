#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace lorimel {

/// An axis-aligned box. It starts empty and grows to hold what it is given.
struct Bounds {
    Vec3 min{kFar, kFar, kFar};
    Vec3 max{-kFar, -kFar, -kFar};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{0, 0, 0} : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{0, 0, 0} : max - min; }

    void Include(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one's corners once moved.
    Bounds Transformed(const Mat4& matrix) const
    {
        Bounds moved;
        for (int i = 0; i < 8 && !IsEmpty(); ++i)
            moved.Include(Vec3(matrix * Vec4(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z, 1)));
        return moved;
    }

private:
    static constexpr float kFar = std::numeric_limits<float>::max();
};

} // namespace lorimel
