#pragma once

#include <string>
#include <string_view>

namespace lorimel {

/// What the engine builds around a shader's `Shade` function. Each combination is a program of its own, since on a
/// software renderer a branch not taken still costs.
struct ShaderFeatures {
    bool solid = false;
    bool lit = false;
    bool shadowed = false;
    /// Shadows with a wide, smooth edge; the dearest feature by far.
    bool softShadowed = false;
    bool lightmapped = false;
    bool masked = false;
    /// Draws a hard-edged shape into a mask.
    bool cutout = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

std::string VertexShaderSource(ShaderFeatures features);
std::string FragmentShaderSource(ShaderFeatures features, std::string_view shade);

} // namespace lorimel
