/*
 * Collects the current ambient settings and the running lights into one plain value for a frame's
 * shaders, with the intensities of lights already multiplied in.
 */
#include "engine/render/lighting/SceneLights.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/Lighting.h"

namespace lorimel {

SceneLights SceneLights::Gather()
{
    // The braces zero the lamp slots that the loop leaves unfilled.
    SceneLights lights{};
    const Lighting& lighting = Lighting::Current();
    if (lighting.ambientSource == AmbientSource::Flat) {
        // The ambient intensity scales the sky source alone; the flat colour is taken as it is.
        lights.ambient.fill(ToVector(lighting.ambientColor));
    } else {
        lights.ambient = {ToVector(lighting.groundColor), ToVector(lighting.horizonColor), ToVector(lighting.skyColor)};
        for (Vec3& color : lights.ambient)
            color *= lighting.ambientIntensity;
    }

    bool hasSun = false;
    int lamps = 0;
    for (const Light* light : Light::Running()) {
        const Vec3 color = ToVector(light->color) * light->intensity;
        // The exchange is reached by directional lights alone, so the first becomes the sun and
        // later ones match neither branch.
        if (light->type == LightType::Directional && !std::exchange(hasSun, true)) {
            lights.sunRotation = light->Owner().Rotation();
            lights.sunColor = color;
            lights.shadowStrength = QualitySettings::Shadows() ? light->shadowStrength : 0;
            lights.shadowSoftness = light->shadowSoftness;
        } else if (light->type == LightType::Point && lamps < kMaxLamps && light->range > 0) {
            // The range was checked above zero before this division; a range of 4 is stored as
            // 0.25.
            lights.lampPlaces[lamps] = {light->Owner().Position(), 1 / light->range};
            lights.lampColors[lamps++] = color;
        }
    }
    return lights;
}

} // namespace lorimel
