#pragma once

#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/SolidPass.h"

namespace lorimel {

/// Turns camera views into pictures with OpenGL ES 3. A view is its background, the kept picture of its solid meshes,
/// its flat shapes over those, and then its image effects.
///
/// A software renderer cannot draw a whole room in full detail in a frame's time. There, moving meshes are drawn as a
/// draft, and once they rest the draft is replaced a strip a frame.
class GlDevice {
public:
    /// Whether a frame may show drafts.
    enum class Detail { Affordable, Full };

    explicit GlDevice(RenderStats& stats);

    /// Draws the views that have a target texture, and then the others onto `screen`. False when drawing the same
    /// frame again would improve it.
    bool DrawFrame(std::span<CameraView* const> views, const GlTarget& screen, Detail detail);
    void DrawIntoTextures(std::span<CameraView* const> views);
    void Blit(const Paint& paint, const RenderTexture& destination);
    /// Frees what the solid meshes of a scene that has gone were drawn on. To be called between frames.
    void ReleaseSolidBuffers() { solid_.ReleaseBuffers(); }

private:
    /// Brings the picture of the view's solid meshes up to date. False while it is not in full detail.
    bool RefreshSolids(CameraView& view, Detail detail);
    /// Draws a view onto the screen; from a picture of it, when it has a background and others are drawn over it,
    /// and it has not changed since the frame before.
    void DrawOntoScreen(CameraView& view, const GlTarget& target, bool isUnderOthers);
    void DrawWithEffects(const CameraView& view, const GlTarget& target);
    void DrawPlain(const CameraView& view, const GlTarget& target);

    RenderStats& stats_;
    bool isSoftware_;
    FlatPass flat_;
    SolidPass solid_;
    PostPass post_{flat_};
    std::array<AssetRef<RenderTexture>, 2> effectImages_;
};

} // namespace lorimel
