/*
 * Draws the depth of the shadow casters as the sun sees them, for lit programs to look up. Update
 * redraws only when the casters or the sun have changed; otherwise the texture, its matrix and its
 * texel size stay valid from the last drawing. Fit chooses the area and resolution and has the
 * storage made to suit, and ApplyTo hands the result to a program.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Fingerprint.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace lorimel {
namespace {

constexpr float kLargestSide = 2048;
constexpr float kSizeStep = 64;
constexpr float kMarginTexels = 4;
constexpr float kTexelsAcrossEdge = 3.5f;
constexpr float kLiftTexels = 1.8f;

// Unlit or blended solids cast nothing, even when they are marked as casters.
bool Casts(const SolidDraw& solid)
{
    return solid.castsShadow && solid.paint.material->GetShading() == Shading::Lit &&
           solid.paint.FinalBlend() == Blend::Opaque;
}

} // namespace

bool ShadowMap::Update(std::span<const SolidDraw> solids, const SceneLights& lights)
{
    if (lights.shadowStrength <= 0 || std::ranges::none_of(solids, Casts))
        return false;

    // Holds what shapes the map. The shadow's strength is left out because it is applied only in
    // shading, so fading a shadow needs no redraw.
    Fingerprint fingerprint;
    fingerprint.Add(lights.sunRotation, lights.shadowSoftness);
    for (const SolidDraw& solid : solids)
        fingerprint.Add(solid.mesh->Revision(), solid.submesh, solid.localToWorld, Casts(solid));
    if (std::exchange(fingerprint_, fingerprint.Value()) == fingerprint.Value())
        return true;

    const Mat4 worldToClip = Fit(solids, lights);
    // Clip space runs from -1 to 1 and texture lookups from 0 to 1, in depth as well, so this
    // halves and then adds a half.
    worldToMap_ = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f}) * worldToClip;
    GlTarget{framebuffer_, {0, 0, size_.x, size_.y}}.Clear();

    const GlProgram* program = GlProgram::Use({.blend = Blend::Opaque}, {.solid = true});
    if (!program)
        return false;
    program->Set("u_worldToClip", worldToClip);
    // With culling off, a one-sided sheet casts a shadow whichever side faces the sun.
    glDisable(GL_CULL_FACE);
    for (const SolidDraw& solid : solids) {
        if (!Casts(solid))
            continue;
        program->Set("u_localToWorld", solid.localToWorld);
        GlMesh::Draw(*solid.mesh, solid.submesh);
        stats_.CountDrawCall(solid.mesh->IndexCount(solid.submesh));
    }
    return true;
}

void ShadowMap::ApplyTo(const GlProgram& program) const
{
    glActiveTexture(GL_TEXTURE0 + GlProgram::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    program.Set("u_worldToShadow", worldToMap_);
    program.Set("u_shadowTexel", Vec3{1.0f / Vec2(size_), 0});
    // The lift is in world units and follows the texel size, so a coarser map lifts its lookups
    // further: texels of 0.04 give 0.072.
    program.Set("u_shadowLift", texelUnits_ * kLiftTexels);
}

Mat4 ShadowMap::Fit(std::span<const SolidDraw> solids, const SceneLights& lights)
{
    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(lights.sunRotation));
    Bounds casters;
    for (const SolidDraw& solid : solids) {
        if (Casts(solid))
            casters.Include(solid.mesh->LocalBounds().Transformed(worldToSun * solid.localToWorld));
    }

    const Vec2 extent = casters.Size();
    // The finest texel that still fits: the longer side takes at most 1984 texels, and with 8 of
    // margin that rounds up to 2048. The floor of 1 avoids a division by zero for casters without
    // extent.
    const float finest = std::max({extent.x, extent.y, 1.0f}) / (kLargestSide - kSizeStep);
    // A softness of 0.14 asks for texels of 0.04; an extent of 10 then takes 250 texels, 258 with
    // margins, rounded up to 320.
    texelUnits_ = std::max(lights.shadowSoftness / kTexelsAcrossEdge, finest);
    Allocate(glm::ceil((extent / texelUnits_ + 2 * kMarginTexels) / kSizeStep) * kSizeStep);

    // On a fixed grid, or every shadow would shimmer while one thing moves.
    const Vec2 low = (glm::floor(Vec2(casters.min) / texelUnits_) - kMarginTexels / 2) * texelUnits_;
    // Uses the size that Allocate has just set, so that a texel covers exactly texelUnits_.
    const Vec2 high = low + Vec2(size_) * texelUnits_;
    // The extra unit at each end keeps the depth range from being empty when the casters are flat.
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, casters.min.z - 1, casters.max.z + 1) * worldToSun;
}

void ShadowMap::Allocate(glm::ivec2 size)
{
    // Sizes move in steps of 64, so small changes in extent mostly keep the storage.
    if (std::exchange(size_, size) == size)
        return;
    held_.Set(static_cast<std::size_t>(size.x) * size.y * sizeof(GLushort));
    glActiveTexture(GL_TEXTURE0 + GlProgram::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison, as sampler2DShadow requires; with
    // linear filtering, neighbouring results can be blended.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

} // namespace lorimel
