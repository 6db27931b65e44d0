#pragma once

#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/SolidPass.h"

namespace lorimel {

/// Turns camera views into pictures with OpenGL ES 3. A view is its background, the kept picture of its solid meshes,
/// its flat shapes over those, and then its image effects.
class Device {
public:
    explicit Device(RenderStats& stats);

    /// Draws the views that have a target texture, and then the others onto `screen`.
    void DrawFrame(std::span<CameraView* const> views, const GlTarget& screen);
    void DrawIntoTextures(std::span<CameraView* const> views);
    void Blit(const Paint& paint, const RenderTexture& destination);

private:
    void DrawWithEffects(CameraView& view, const GlTarget& target);
    void DrawPlain(CameraView& view, const GlTarget& target);
    void RefreshSolidPicture(CameraView& view);

    FlatPass flat_;
    SolidPass solid_;
    PostPass post_{flat_};
    AssetRef<RenderTexture> ungraded_;
    std::array<AssetRef<RenderTexture>, 2> effectImages_;
};

} // namespace lorimel
