#pragma once

#include "engine/core/MemoryLedger.h"

#include "engine/render/gl/ShadowMap.h"

namespace lorimel {

struct CameraView;

/// Draws a camera's solid meshes with depth, light, shadows and smooth edges.
class SolidPass {
public:
    explicit SolidPass(RenderStats& stats) : stats_(stats), shadows_(stats) {}

    /// Fills `picture` with the meshes on the camera's background, with plain edges and shadows.
    void DrawDraft(const CameraView& view, RenderTexture& picture);
    /// Fills a part of it in full detail, at several times the cost a pixel.
    void DrawFine(const CameraView& view, RenderTexture& picture, PixelRect part);

    /// Frees what it draws on, which takes as much memory as a dozen screens, unless it has drawn since the last call.
    /// It is made again when next needed.
    void ReleaseIdleBuffers();
    /// The same whether or not it has drawn: when the scene that drew has gone.
    void ReleaseBuffers();

private:
    /// Colour and depth to draw on.
    class Buffers {
    public:
        GLuint Prepare(int width, int height, int samples);
        /// Depth alone, with the picture itself as the colour to draw on, until `Detach`.
        GLuint PrepareOn(const RenderTexture& picture);
        void Detach();
        void Release();

    private:
        GlObject framebuffer_{GlObject::Kind::Framebuffer};
        GlObject color_{GlObject::Kind::Renderbuffer};
        GlObject depth_{GlObject::Kind::Renderbuffer};
        glm::ivec3 format_{0, 0, 0};
        MemoryLedger::Share held_{MemoryLedger::Owner::DrawingBuffers};
    };

    enum class Shadows { None, Plain, Soft };

    /// Draws the rows of `part` on `buffers`, from their bottom row up, and copies them into the picture; with no
    /// `samples`, the buffers draw on the picture itself.
    void Draw(const CameraView& view, RenderTexture& picture, GLuint buffers, int samples, PixelRect part,
              Shadows shadows);
    void DrawMesh(const CameraView& view, const SolidDraw& solid, Shadows shadows);

    RenderStats& stats_;
    ShadowMap shadows_;
    Buffers draft_;
    Buffers fine_;
    Buffers resolved_;
    bool hasDrawn_ = false;
};

} // namespace lorimel
