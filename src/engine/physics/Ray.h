#pragma once

#include "engine/core/Math.h"

namespace lorimel {

/// A half-line. Its direction has length 1.
struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace lorimel
