/// The vectors of the force-directed layout. They are plain values, in two and three dimensions.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace lorimel::Tessaro {

using FDGVector2 = Vec2;
using FDGVector3 = Vec3;

template <class Vector>
float Magnitude(Vector vector)
{
    return static_cast<float>(glm::length(glm::vec<Vector::length(), double>{vector}));
}

/// Division by zero gives the zero vector, so that one degenerate pair cannot spoil a whole layout.
template <class Vector>
Vector Divide(Vector vector, float divisor)
{
    return divisor == 0 ? Vector{0} : vector / divisor;
}

template <class Vector>
Vector Normalize(Vector vector)
{
    return Divide(vector, Magnitude(vector));
}

inline FDGVector2 Normal(FDGVector2 vector)
{
    return {-vector.y, vector.x};
}

/// Somewhere within five units of the origin along each axis.
template <class Vector>
Vector RandomVector()
{
    constexpr float kReach = 5;
    Vector vector{0};
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = Random::Range(-kReach, kReach);
    return vector;
}

} // namespace lorimel::Tessaro
