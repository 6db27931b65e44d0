#pragma once

#include "engine/core/MemoryLedger.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/lighting/SceneLights.h"

namespace lorimel {

class GlProgram;

/// The depth of the opaque meshes as the sun sees them. Its texels are deliberately coarse: their size is what makes
/// a shadow's edge soft.
class ShadowMap {
public:
    explicit ShadowMap(RenderStats& stats) : stats_(stats) {}

    /// Draws the map again if the sun or a mesh has moved. False when there are no shadows.
    bool Update(std::span<const SolidDraw> solids, const SceneLights& lights);
    /// Hands the map to a shadowed program.
    void ApplyTo(const GlProgram& program) const;

private:
    /// Chooses the map's size and place, and gives the matrix from the world to its clip space.
    Mat4 Fit(std::span<const SolidDraw> solids, const SceneLights& lights);
    void Allocate(glm::ivec2 size);

    RenderStats& stats_;
    GlObject depth_{GlObject::Kind::Texture};
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    glm::ivec2 size_{0, 0};
    MemoryLedger::Share held_{MemoryLedger::Owner::DrawingBuffers};
    float texelUnits_ = 0;
    Mat4 worldToMap_{1};
    std::uint64_t fingerprint_ = 0;
};

} // namespace lorimel
