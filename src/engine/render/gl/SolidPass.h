#pragma once

#include "engine/render/gl/ShadowMap.h"

namespace lorimel {

struct CameraView;

/// Draws a camera's solid meshes with depth, light, shadows and smooth edges.
class SolidPass {
public:
    explicit SolidPass(RenderStats& stats) : stats_(stats), shadows_(stats) {}

    /// Fills `picture` with the meshes on the camera's background.
    void Draw(const CameraView& view, RenderTexture& picture);

private:
    GlTarget PrepareBuffers(int width, int height, int samples);
    void DrawMesh(const CameraView& view, const SolidDraw& solid, bool withShadows);

    RenderStats& stats_;
    ShadowMap shadows_;
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    GlObject color_{GlObject::Kind::Renderbuffer};
    GlObject depth_{GlObject::Kind::Renderbuffer};
    /// Width, height and samples.
    glm::ivec3 format_{0, 0, 0};
};

} // namespace lorimel
