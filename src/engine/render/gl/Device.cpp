/*
 * Draws a frame in two stages: first the views with a target texture, so that later views can show
 * those textures, and then the rest onto the screen. Each view passes through DrawWithEffects,
 * which calls DrawPlain either straight onto the target or into an offscreen image that the
 * effects rework. Pictures of solid meshes are kept with the view and redrawn only when their
 * fingerprint changes.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/CameraView.h"
#include "engine/render/gl/GlTexture.h"

#include <set>

namespace lorimel {

Device::Device(RenderStats& stats) : flat_(stats), solid_(stats)
{
    glDisable(GL_DITHER);
}

void Device::DrawFrame(std::span<CameraView* const> views, const GlTarget& screen)
{
    DrawIntoTextures(views);

    // Whatever lies under a camera that fills the whole screen with its background would never be seen.
    const auto fillsScreen = [&](const CameraView* view) {
        return !view->target && view->background && view->viewport == screen.area;
    };
    // Searches from the back for the last covering view. If that is index 3 of 5, the distance
    // from rbegin is 1 and the last 2 views are kept. Views with a target may be dropped too, as
    // they are already drawn.
    const auto cover = std::find_if(views.rbegin(), views.rend(), fillsScreen);
    if (cover == views.rend())
        screen.Clear(0, 0, 0, 1);
    else
        views = views.last(cover - views.rbegin() + 1);

    for (CameraView* view : views) {
        if (!view->target)
            DrawWithEffects(*view, {screen.framebuffer, view->viewport});
    }
}

void Device::DrawIntoTextures(std::span<CameraView* const> views)
{
    std::set<const RenderTexture*> cleared;
    for (CameraView* view : views) {
        if (!view->target)
            continue;
        const GlTarget whole = GlTexture::TargetOf(*view->target);
        // Several views may share a texture, so it is cleared only before the first of them; a
        // later clear would wipe what the earlier ones drew.
        if (cleared.insert(view->target.Get()).second)
            whole.Clear();
        DrawWithEffects(*view, {whole.framebuffer, view->viewport});
        if (std::exchange(view->drawnFingerprint, view->fingerprint) != view->fingerprint)
            view->target->MarkDrawn();
    }
}

void Device::Blit(const Paint& paint, const RenderTexture& destination)
{
    flat_.Fill(paint, GlTexture::TargetOf(destination));
}

void Device::DrawWithEffects(CameraView& view, const GlTarget& target)
{
    if (view.effects.empty()) {
        DrawPlain(view, target);
        return;
    }

    RenderTexture* image = &EnsureSize(effectImages_[0], target.area.Width(), target.area.Height());
    RenderTexture* spare = &EnsureSize(effectImages_[1], target.area.Width(), target.area.Height());
    const GlTarget offscreen = GlTexture::TargetOf(*image);
    offscreen.Clear();
    DrawPlain(view, offscreen);
    // The two images take turns. With two effects the first reads image 0 and writes image 1, the
    // second goes back, and the fill shows image 0. When Guard returns false there is no swap, so
    // the last finished image is kept.
    for (const Handle<ImageEffect>& effect : view.effects) {
        if (Guard([&] { effect->OnRenderImage(*image, *spare); }))
            std::swap(image, spare);
    }
    flat_.Fill({.texture = image, .blend = view.background ? Blend::Opaque : Blend::Alpha}, target);
}

void Device::DrawPlain(CameraView& view, const GlTarget& target)
{
    if (view.HasSolids()) {
        RefreshSolidPicture(view);
        flat_.Fill({.texture = view.solidPicture.Get(), .blend = view.background ? Blend::Opaque : Blend::Alpha},
                   target);
    } else if (const auto& color = view.background) {
        target.Clear(color->r, color->g, color->b, color->a);
    }
    flat_.Draw(view.list.Flat(), target);
}

void Device::RefreshSolidPicture(CameraView& view)
{
    // Only the fingerprint decides, so it has to change with whatever alters this picture, its
    // size included.
    if (view.solidPicture && view.solidPictureFingerprint == view.solidFingerprint)
        return;
    view.solidPictureFingerprint = view.solidFingerprint;

    RenderTexture& picture = EnsureSize(view.solidPicture, view.viewport.Width(), view.viewport.Height());
    // It is shown pixel for pixel, and unfiltered reads are much the cheapest.
    picture.SetFilter(FilterMode::Point);
    if (view.bloom || view.grading) {
        // Post-processing cannot read the texture it writes. One shared ungraded picture serves
        // all views because it is used up at once.
        RenderTexture& ungraded = EnsureSize(ungraded_, picture.Width(), picture.Height());
        solid_.Draw(view, ungraded);
        post_.Apply(ungraded, picture, view.bloom, view.grading);
    } else {
        solid_.Draw(view, picture);
    }
}

} // namespace lorimel
