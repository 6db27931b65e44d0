#pragma once

#include "engine/core/Color.h"
#include "engine/object/Listed.h"

namespace lorimel {

enum class LightType { Directional, Point };
LORIMEL_ENUM(LightType, Directional, Point)

/// Lights solid meshes. The first running directional light is the sun, which shines along its object's z; the first
/// few point lights are lamps, which cast no shadows.
class Light final : public Listed<Light> {
    LORIMEL_DESCRIBE(Light, Component, type, color, intensity, range, shadowStrength, shadowSoftness)

public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    /// How far a lamp reaches.
    float range = 4;
    /// How much of the sun a shadow takes away; 0 for no shadows.
    float shadowStrength = 0.75f;
    /// The width of a shadow's blurred edge, in world units.
    float shadowSoftness = 0.12f;
};

} // namespace lorimel
