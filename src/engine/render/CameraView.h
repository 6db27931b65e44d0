#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/effects/ImageEffect.h"
#include "engine/render/effects/PostProcessVolume.h"
#include "engine/render/lighting/SceneLights.h"

namespace lorimel {

/// The picture of a camera's solid meshes, which serves until their fingerprint changes.
struct SolidPicture {
    AssetRef<RenderTexture> finished;
    /// The same before bloom and grading, when there are any.
    AssetRef<RenderTexture> ungraded;
    std::uint64_t fingerprint = 0;
    /// How many rows, from the bottom, have been drawn in full detail.
    int fineRows = 0;
};

/// The whole picture of a camera that draws its background onto the screen, kept while it stays the same.
struct StillPicture {
    AssetRef<RenderTexture> picture;
    /// What the picture shows, and what the view showed when last drawn.
    std::uint64_t fingerprint = 0;
    std::uint64_t lastSeen = 0;
};

/// All that goes into one camera's picture in one frame, and what is kept of it for the next.
struct CameraView {
    /// Needs no graphics device.
    void Gather(Camera& seenBy);

    bool HasSolids() const { return !list.Solids().empty(); }

    Handle<Camera> camera;
    AssetRef<RenderTexture> target;
    PixelRect viewport;
    /// Premultiplied; empty when the camera draws over what is there.
    std::optional<Vec4> background;
    DrawList list;
    std::vector<Handle<ImageEffect>> effects;
    std::uint64_t fingerprint = 0;

    /// These concern the solid meshes alone.
    Mat4 worldToClip{1};
    Vec3 eye = kZero;
    int samples = 1;
    SceneLights lights;
    std::optional<Bloom> bloom;
    std::optional<ColorGrading> grading;
    std::uint64_t solidFingerprint = 0;

    /// The fingerprint of what was last drawn into the target texture.
    std::uint64_t drawnFingerprint = 0;
    SolidPicture solidPicture;
    StillPicture stillPicture;

private:
    void GatherLook();
    std::uint64_t FingerprintOfSolids() const;
};

} // namespace lorimel
