/*
 * Builds the GLSL source of both shader stages around a material's `Shade` function. The features
 * become preprocessor numbers, which switch parts of fixed text on or off, and both stages get the
 * same list of varyings, declared as outputs in one and inputs in the other. Solid geometry is lit
 * in the vertex stage and gets its shadows in the fragment stage; flat geometry only carries a
 * tint, and may be cut out or masked. Both sources of a program must be built from the same
 * features, or their varyings would not match.
 */
#include "engine/render/gl/ShaderFrame.h"

#include "engine/render/lighting/SceneLights.h"

#include <fmt/format.h>

namespace lorimel {
namespace {

// The engine's own uniforms start with "u_"; all others are material properties.

constexpr std::string_view kVaryings = R"glsl(
VARYING vec2 uv;
VARYING vec2 uv2;
#if SOLID
VARYING vec3 world;
VARYING vec3 normal;
centroid VARYING vec4 v_shaded;
centroid VARYING vec3 v_sunlit;
VARYING vec3 v_shadowPoint;
#else
VARYING vec4 tint;
#endif
)glsl";

// The third coordinate of a position becomes the clip-space w, so x and y are divided by it and
// the texture coordinates are interpolated in perspective: x = 1 with a third coordinate of 2
// lands at 0.5. Depth is 0 throughout.
constexpr std::string_view kFlatVertex = R"glsl(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_uv2;
layout(location = 3) in vec4 a_color;

void main()
{
    uv = a_uv;
    uv2 = a_uv2;
    tint = a_color;
    gl_Position = vec4(a_position.xy, 0.0, a_position.z);
}
)glsl";

// Light is worked out for each vertex: baked meshes are fine enough for that, and pixels are what costs.
constexpr std::string_view kSolidVertex = R"glsl(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_uv2;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec3 a_normal;

uniform mat4 u_localToWorld, u_normalToWorld, u_worldToClip, u_worldToShadow;
uniform vec4 u_color, u_tiling, u_lightmapPlace, u_lampPlaces[LAMPS];
uniform vec3 u_emission, u_eye, u_toSun, u_sunColor, u_ambient[3], u_lampColors[LAMPS];
uniform float u_gloss, u_shadowLift;

// Creases fall towards this and not towards black, as light that has bounced off wood and cloth would.
const vec3 kCrease = vec3(0.30, 0.21, 0.20);
// How far past its edge a light wraps round a form.
const float kWrap = 0.25;

float Diffuse(vec3 toLight)
{
    return max(dot(normal, toLight) + kWrap, 0.0) / (1.0 + kWrap);
}

vec3 Lamps()
{
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = u_lampPlaces[i].xyz - world;
        float gap = max(length(toLamp), 1e-3);
        float reach = max(1.0 - gap * u_lampPlaces[i].w, 0.0);
        sum += u_lampColors[i] * reach * reach * mix(0.35, 1.0, Diffuse(toLamp / gap));
    }
    return sum;
}

void main()
{
    world = (u_localToWorld * vec4(a_position, 1.0)).xyz;
    normal = normalize(mat3(u_normalToWorld) * a_normal);
    uv = a_uv * u_tiling.xy + u_tiling.zw;
    uv2 = a_uv2 * u_lightmapPlace.xy + u_lightmapPlace.zw;
    gl_Position = u_worldToClip * vec4(world, 1.0);

    vec4 base = a_color * u_color;
#if LIT
    float open = a_color.a;
    vec3 toEye = normalize(u_eye - world);
    vec3 ambient = mix(u_ambient[1], normal.y > 0.0 ? u_ambient[2] : u_ambient[0], abs(normal.y));
    float rim = pow(1.0 - abs(dot(normal, toEye)), 3.0);
    float glint = pow(max(dot(normal, normalize(toEye + u_toSun)), 0.0), 24.0);

    vec3 shaded = base.rgb * (ambient + Lamps()) * mix(kCrease, vec3(1.0), open);
    v_shaded = vec4(shaded + ambient * rim * u_gloss * open * 0.3 + u_emission, 1.0) * u_color.a;
    v_sunlit = u_sunColor * (base.rgb * Diffuse(u_toSun) + glint * u_gloss) * mix(0.4, 1.0, open) * u_color.a;
    // Looked up a little off the surface, or it would shadow itself.
    v_shadowPoint = (u_worldToShadow * vec4(world + (normal + u_toSun * 0.5) * u_shadowLift, 1.0)).xyz;
#else
    v_shaded = vec4(base.rgb, 1.0) * base.a;
#endif
}
)glsl";

// Solid geometry has its colour in v_shaded already, so `tint` is plain white there and a `Shade`
// that multiplies by it works for both kinds. The line number restarts last, so that compile
// errors count from the start of the material's own text.
constexpr std::string_view kFragmentInputs = R"glsl(
uniform sampler2D _MainTex;
uniform float _Time;
out vec4 o_color;
#if SOLID
const vec4 tint = vec4(1.0);
#endif
#line 1
)glsl";

// The cutout turns alpha into coverage along a ramp centred on the cutoff: 0.25 ramps from 0 to
// 0.5, and 0.75 from 0.5 to 1. The mask is looked up by the target's pixel, not by the shape's own
// coordinates. With u_outsideMask at 0 its alpha is used as it is, and at 1 it is inverted. It
// scales all four channels, which keeps premultiplied colour in step with its alpha.
constexpr std::string_view kFlatFragment = R"glsl(
uniform sampler2D u_mask;
uniform vec4 u_maskPlace;
uniform float u_outsideMask, u_cutoff;

void main()
{
    o_color = Shade();
#if CUTOUT
    o_color = vec4(smoothstep(max(2.0 * u_cutoff - 1.0, 0.0), min(2.0 * u_cutoff, 1.0), o_color.a));
#endif
#if MASKED
    o_color *= abs(u_outsideMask - texture(u_mask, gl_FragCoord.xy * u_maskPlace.xy + u_maskPlace.zw).a);
#endif
}
)glsl";

// Only v_sunlit is multiplied by the shadow, so ambient and lamp light remain in the shade. The
// soft edge weighs the centre twice and seven reads on a ring once each, hence the 9 that ends its
// ramp. The roll-off turns 1.0 into 0.95 and 1.2 into 1.0, where its slope reaches zero. The
// lightmap is doubled, so a stored 0.5 leaves the colour unchanged and brighter texels can lighten
// it.
constexpr std::string_view kSolidFragment = R"glsl(
uniform highp sampler2DShadow u_shadowMap;
uniform sampler2D u_lightmap;
uniform vec3 u_shadowTexel;
uniform float u_shadowStrength;

float Sunshine()
{
#if SOFT_SHADOWED
    float sum = 2.0 * texture(u_shadowMap, v_shadowPoint);
    for (float i = 0.0; i < 7.0; ++i) {
        float angle = 0.3 + i * 6.2832 / 7.0;
        sum += texture(u_shadowMap, v_shadowPoint + u_shadowTexel * vec3(cos(angle), sin(angle), 0.0) * 1.25);
    }
    return mix(1.0, smoothstep(0.0, 9.0, sum), u_shadowStrength);
#elif SHADOWED
    return mix(1.0, texture(u_shadowMap, v_shadowPoint), u_shadowStrength);
#else
    return 1.0;
#endif
}

void main()
{
#if LIT
    o_color = Shade() * vec4(v_shaded.rgb + v_sunlit * Sunshine(), v_shaded.a);
    // Highlights roll off between 0.8 and 1.2, so that bright colours keep their hue and their form.
    vec3 excess = clamp(o_color.rgb - 0.8, 0.0, 0.4);
    o_color.rgb -= excess * excess * 1.25;
#else
    o_color = Shade() * v_shaded;
#endif
#if LIGHTMAPPED
    o_color.rgb *= texture(u_lightmap, uv2).rgb * 2.0;
#endif
}
)glsl";

// `varying` is the storage qualifier that the shared declarations get in this stage. The version
// line has to come first in the finished source, so nothing may be put before this text.
std::string Preamble(ShaderFeatures features, std::string_view varying)
{
    // Medium precision is slower on the software renderer, which has to convert it.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    // Features that are off are still defined, as 0, because GLSL ES does not accept an undefined
    // name in an #if. LAMPS sizes the lamp arrays and their loop in the solid vertex stage.
    const std::pair<const char*, int> numbers[] = {
        {"SOLID", features.solid},
        {"LIT", features.lit},
        {"SHADOWED", features.shadowed},
        {"SOFT_SHADOWED", features.softShadowed},
        {"LIGHTMAPPED", features.lightmapped},
        {"MASKED", features.masked},
        {"CUTOUT", features.cutout},
        {"LAMPS", SceneLights::kMaxLamps},
    };
    for (const auto& [name, value] : numbers)
        text += fmt::format("#define {} {}\n", name, value);
    return fmt::format("{}#define VARYING {}\n{}", text, varying, kVaryings);
}

} // namespace

std::string VertexShaderSource(ShaderFeatures features)
{
    // In the solid stage a lamp's w sets how fast it fades, by the square of 1 - distance * w:
    // with w = 0.25 a quarter is left at 2 units and nothing from 4 units on.
    return Preamble(features, "out").append(features.solid ? kSolidVertex : kFlatVertex);
}

std::string FragmentShaderSource(ShaderFeatures features, std::string_view shade)
{
    // GLSL needs names declared before they are used: `Shade` reads the inputs above it, and the
    // main function below calls `Shade`.
    return Preamble(features, "in")
        .append(kFragmentInputs)
        .append(shade)
        .append(features.solid ? kSolidFragment : kFlatFragment);
}

} // namespace lorimel
