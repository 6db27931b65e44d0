/*
 * Collects what one camera's picture depends on and boils it down to fingerprints, by which a kept
 * picture can be told from an outdated one. `Gather` reads the camera's settings, builds the draw
 * list and, only when that holds solid meshes, works out matrices, lights and look. The
 * fingerprint of the solids then goes into that of the whole view.
 */
#include "engine/render/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/effects/PostProcessLayer.h"
#include "engine/time/Time.h"

namespace lorimel {

void CameraView::Gather(Camera& seenBy)
{
    camera = &seenBy;
    target = seenBy.TargetTexture();
    viewport = seenBy.PixelViewport();
    background.reset();
    // Scaling the opaque colour by its alpha premultiplies it: red at alpha 0.5 becomes (0.5, 0,
    // 0, 0.5).
    if (const Color color = seenBy.BackgroundColor(); seenBy.Clear() == ClearMode::Color)
        background = ToVector(color.WithAlpha(1) * color.a);

    effects = seenBy.Owner().GetComponents<ImageEffect>();
    std::erase_if(effects, [](const auto& effect) { return !effect->Enabled() || !effect->WantsImage(); });

    list.Build(seenBy);
    if (HasSolids()) {
        worldToClip = seenBy.ProjectionMatrix() * seenBy.ViewMatrix();
        eye = seenBy.Owner().Position();
        // A target texture without antialiasing takes one sample; the screen and other textures go
        // by the quality setting.
        samples = target && target->AntiAliasing() <= 1 ? 1 : QualitySettings::AntiAliasing();
        lights = SceneLights::Gather();
        GatherLook();
        // Comes last, since it reads the matrix, samples, lights and look set above.
        solidFingerprint = FingerprintOfSolids();
    } else {
        solidFingerprint = 0;
        solidPicture = {};
    }

    Fingerprint whole;
    whole.Add(viewport, background.value_or(Vec4{-1}), solidFingerprint, target.Get());
    // With an image effect in play the frame number enters, so that the fingerprint does not stay
    // the same from frame to frame.
    whole.Add(effects.empty() ? -1 : Time::FrameCount());
    list.Flat().AddTo(whole);
    fingerprint = whole.Value();
}

void CameraView::GatherLook()
{
    bloom.reset();
    grading.reset();
    const Handle<PostProcessLayer> layer = camera->GetComponent<PostProcessLayer>();
    if (!layer || !layer->Enabled())
        return;
    const auto volumes = layer->ActiveVolumes();
    if (volumes.empty())
        return;

    // Only the first volume counts, and its weight fades it in from no effect: a bloom intensity
    // of 2 at weight 0.25 gives 0.5, while the threshold is taken whole.
    const PostProcessVolume& volume = *volumes.front();
    if (volume.bloom)
        bloom = Bloom{volume.bloom->threshold, Lerp(0.0f, volume.bloom->intensity, volume.weight)};
    if (const auto& full = volume.colorGrading) {
        const ColorGrading none;
        const auto weighted = [&](auto field) { return Lerp(none.*field, (*full).*field, volume.weight); };
        grading = ColorGrading{weighted(&ColorGrading::filter), weighted(&ColorGrading::exposure),
                               weighted(&ColorGrading::contrast), weighted(&ColorGrading::saturation),
                               weighted(&ColorGrading::vignette)};
    }
}

std::uint64_t CameraView::FingerprintOfSolids() const
{
    Fingerprint solids;
    solids.Add(viewport, background.value_or(Vec4{-1}), worldToClip, samples, lights);
    solids.Add(bloom.value_or(Bloom{0, 0}), grading.value_or(ColorGrading{}));
    for (const SolidDraw& solid : list.Solids()) {
        solids.Add(solid.mesh->Revision(), solid.submesh, solid.localToWorld, solid.castsShadow);
        if (solid.lightmap)
            solids.Add(solid.lightmap->Revision(), solid.lightmapScaleOffset);
        solid.paint.AddTo(solids);
    }
    return solids.Value();
}

} // namespace lorimel
