#pragma once

#include "engine/core/Color.h"
#include "engine/object/Listed.h"

#include <optional>

namespace lorimel {

/// A soft glow around what is brighter than the threshold.
struct Bloom {
    LORIMEL_DESCRIBE(Bloom, void, threshold, intensity)

    float threshold = 0.8f;
    float intensity = 0.35f;
};

/// The last touch to the colours. The defaults change nothing.
struct ColorGrading {
    LORIMEL_DESCRIBE(ColorGrading, void, filter, exposure, contrast, saturation, vignette)

    Color filter;
    float exposure = 1;
    float contrast = 1;
    float saturation = 1;
    /// How much the corners darken.
    float vignette = 0;
};

/// A look for the cameras that carry a `PostProcessLayer`. An effect is switched off by removing it.
class PostProcessVolume final : public Listed<PostProcessVolume> {
    LORIMEL_DESCRIBE(PostProcessVolume, Component, weight, bloom, colorGrading)

public:
    float weight = 1;
    std::optional<Bloom> bloom;
    std::optional<ColorGrading> colorGrading;
};

} // namespace lorimel
