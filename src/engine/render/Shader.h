#pragma once

#include "engine/object/Asset.h"
#include "engine/render/GpuResource.h"

#include <string>

namespace lorimel {

/// GLSL ES 3 that gives a material its colour in place of the plain "texture times tint":
///
///     uniform vec4 _Center;
///     uniform float _Radius;
///     vec4 Shade() { return tint * step(_Radius, distance(uv2, _Center.xy)); }
///
/// `Shade` returns premultiplied alpha. It is given `uv`, `uv2` (a mesh's second set; otherwise the local position),
/// `tint`, `_MainTex` and `_Time`. Its own uniforms are filled from the material's properties by name.
class Shader final : public Asset, public GpuResource {
public:
    explicit Shader(std::string source) : source_(std::move(source)), animated_(source_.find("_Time") != source_.npos)
    {
    }

    const std::string& Source() const { return source_; }
    /// Whether its picture changes with time alone, which keeps the screen from resting.
    bool IsAnimated() const { return animated_; }

private:
    std::string source_;
    bool animated_;
};

} // namespace lorimel
