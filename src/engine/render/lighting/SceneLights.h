#pragma once

#include "engine/core/Math.h"

#include <array>

namespace lorimel {

/// The ambient light, the sun and the lamps of one frame, as shaders take them. Colours include their intensity.
struct SceneLights {
    static constexpr int kMaxLamps = 4;

    static SceneLights Gather();

    /// What faces down, sideways and up receives.
    std::array<Vec3, 3> ambient;
    Quat sunRotation = kNoRotation;
    Vec3 sunColor = kZero;
    float shadowStrength = 0;
    float shadowSoftness = 0;
    /// A position, and one over the range.
    std::array<Vec4, kMaxLamps> lampPlaces;
    std::array<Vec3, kMaxLamps> lampColors;
};

} // namespace lorimel
