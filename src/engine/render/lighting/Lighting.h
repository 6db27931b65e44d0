#pragma once

#include "engine/core/Immortal.h"
#include "engine/render/Texture.h"

#include <vector>

namespace lorimel {

enum class AmbientSource { Sky, Flat };

/// Baked light, read through a mesh's second UV set. Middle grey leaves a surface its own colour.
struct LightmapData {
    AssetRef<Texture> color;
    AssetRef<Texture> direction;
};

/// The light that reaches solid meshes from all around.
struct Lighting {
    static Lighting& Current() { return Immortal<Lighting>(); }

    AmbientSource ambientSource = AmbientSource::Sky;
    /// The flat source.
    Color ambientColor = Color::FromHex(0xB8B0A8);
    /// The sky source: what faces up, sideways and down receives, times the intensity.
    Color skyColor = Color::FromHex(0xC4C2C6);
    Color horizonColor = Color::FromHex(0xC2B4A6);
    Color groundColor = Color::FromHex(0xA08670);
    float ambientIntensity = 1;

    std::vector<LightmapData> lightmaps;
};

} // namespace lorimel
