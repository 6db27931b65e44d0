/*
 * Adds glow to a picture and grades its colours in one last pass. When there is bloom, the bright
 * parts are first shrunk into a small texture and blurred to and fro between two of them, ending
 * in the first, which the grading shader then samples. The materials and glow textures are kept
 * between calls, so Apply sets each grading uniform anew every time.
 */
#include "engine/render/gl/PostPass.h"

#include "engine/render/gl/GlTexture.h"

namespace lorimel {
namespace {

/// The glow has this many rows whatever the screen's size, so it always spreads over the same share of the picture.
constexpr int kGlowRows = 96;

constexpr const char* kHighlights = R"glsl(
uniform vec2 _Step;
uniform float _Threshold;

vec3 Highlight(vec2 offset)
{
    vec3 color = texture(_MainTex, uv + offset * _Step).rgb;
    return color * smoothstep(_Threshold, 1.05, dot(color, vec3(0.4, 0.45, 0.15)));
}

vec4 Shade()
{
    vec3 sum = Highlight(vec2(-1, -1)) + Highlight(vec2(-1, 1)) + Highlight(vec2(1, 1)) + Highlight(vec2(1, -1));
    return vec4(sum * 0.25, 1.0);
}
)glsl";

// A nine-texel Gaussian in five filtered reads.
constexpr const char* kBlur = R"glsl(
uniform vec2 _Step;

vec4 Pair(float offset)
{
    return texture(_MainTex, uv + _Step * offset) + texture(_MainTex, uv - _Step * offset);
}

vec4 Shade()
{
    return texture(_MainTex, uv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703;
}
)glsl";

// texelFetch takes the source pixel at the target's own coordinates, so nothing is scaled here.
// Glow fills only the room left below white: 0.8 with a glow of 0.5 becomes 0.9. Contrast turns
// about half the alpha, as the colour is premultiplied. The vignette takes its full strength in
// the corners, where `corner` is 1, and about 0.35 of it at the middle of an edge.
constexpr const char* kGrade = R"glsl(
uniform sampler2D _Glow;
uniform vec3 _Filter;
uniform float _GlowIntensity, _Contrast, _Saturation, _Vignette;

vec4 Shade()
{
    vec4 source = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec3 color = source.rgb;
#ifdef GLOW
    color += (1.0 - color) * texture(_Glow, uv).rgb * _GlowIntensity;
#endif
    color *= _Filter;
    color = mix(vec3(0.5 * source.a), color, _Contrast);
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation);
    float corner = 2.0 * dot(uv - 0.5, uv - 0.5);
    return vec4(color * (1.0 - _Vignette * corner * sqrt(corner)), source.a);
}
)glsl";

} // namespace

PostPass::PostPass(FlatPass& flat)
    : flat_(flat),
      highlights_(MakeAsset<Shader>(kHighlights)),
      blur_(MakeAsset<Shader>(kBlur)),
      grade_(MakeAsset<Shader>(kGrade)),
      glowAndGrade_(MakeAsset<Shader>(std::string{"#define GLOW\n"} + kGrade))
{
}

void PostPass::Apply(const Texture& source, RenderTexture& destination, const std::optional<Bloom>& bloom,
                     const std::optional<ColorGrading>& grading)
{
    Material& material = bloom ? glowAndGrade_ : grade_;
    if (bloom) {
        MakeGlow(source, *bloom);
        material.SetTexture("_Glow", glow_[0]);
        material.SetFloat("_GlowIntensity", bloom->intensity);
    }

    const ColorGrading look = grading.value_or(ColorGrading{});
    material.SetColor("_Filter", look.filter * look.exposure);
    material.SetFloat("_Contrast", look.contrast);
    material.SetFloat("_Saturation", look.saturation);
    material.SetFloat("_Vignette", look.vignette);
    Run(material, source, destination);
}

void PostPass::MakeGlow(const Texture& source, const Bloom& bloom)
{
    // A source of 1920 by 1080 gives 170 columns. The clamp keeps a very narrow picture from
    // getting none and a very wide one from getting more than 384.
    const int columns = std::clamp(kGlowRows * source.Width() / source.Height(), 1, 4 * kGlowRows);
    const RenderTexture& first = EnsureSize(glow_[0], columns, kGlowRows);
    const RenderTexture& second = EnsureSize(glow_[1], columns, kGlowRows);
    const Vec2 texel = 1.0f / first.Size();

    // The threshold has to stay below the shader's upper edge of 1.05, since smoothstep is
    // undefined when its edges meet or cross.
    highlights_.SetFloat("_Threshold", std::min(bloom.threshold, 1.0f));
    // A quarter of a glow texel puts the four reads at the centres of that texel's four quarters.
    highlights_.SetVector("_Step", {texel / 4.0f, 0, 0});
    Run(highlights_, source, first);
    // Each round blurs across into the second texture and down back into the first, so the result
    // ends where Apply reads it. Spreads add up as squares: 1 and 1.6 together act like one blur
    // about 1.9 times as wide.
    for (const float spread : {1.0f, 1.6f}) {
        blur_.SetVector("_Step", {texel.x * spread, 0, 0, 0});
        Run(blur_, first, second);
        blur_.SetVector("_Step", {0, texel.y * spread, 0, 0});
        Run(blur_, second, first);
    }
}

void PostPass::Run(const Material& material, const Texture& source, const RenderTexture& destination)
{
    flat_.Fill({.texture = &source, .material = &material, .blend = Blend::Opaque}, GlTexture::TargetOf(destination));
}

} // namespace lorimel
