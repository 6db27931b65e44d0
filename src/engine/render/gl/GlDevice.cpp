#include "engine/render/gl/GlDevice.h"

#include "engine/render/CameraView.h"
#include "engine/render/gl/GlLoader.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

#include <set>

namespace lorimel {

namespace {

constexpr int kFineStrips = 8;

bool IsSoftwareRenderer()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [name](const char* known) { return name.find(known) != name.npos; });
}

} // namespace

GlDevice::GlDevice(RenderStats& stats) : stats_(stats), isSoftware_(IsSoftwareRenderer()), flat_(stats), solid_(stats)
{
    glDisable(GL_DITHER);
    GlLoader::Start();
    GlProgram::LinkAhead();
}

bool GlDevice::DrawFrame(std::span<CameraView* const> views, const GlTarget& screen, Detail detail)
{
    DrawIntoTextures(views);

    // Whatever lies under a camera that fills the whole screen with its background would never be seen.
    const auto fillsScreen = [&](const CameraView* view) {
        return !view->target && view->background && view->viewport == screen.area;
    };
    const auto cover = std::find_if(views.rbegin(), views.rend(), fillsScreen);
    if (cover == views.rend())
        screen.Clear(0, 0, 0, 1);
    else
        views = views.last(cover - views.rbegin() + 1);

    const auto top = std::find_if(views.rbegin(), views.rend(), [](const CameraView* view) { return !view->target; });
    bool isFinal = true;
    for (CameraView* view : views) {
        if (view->target)
            continue;
        isFinal &= RefreshSolids(*view, isSoftware_ ? detail : Detail::Full);
        DrawOntoScreen(*view, {screen.framebuffer, view->viewport}, view != *top);
    }
    // Once a frame has gone by without solid meshes to draw, as in a level or a settled room.
    solid_.ReleaseIdleBuffers();
    return isFinal;
}

void GlDevice::DrawIntoTextures(std::span<CameraView* const> views)
{
    std::set<const RenderTexture*> cleared;
    for (CameraView* view : views) {
        if (!view->target)
            continue;
        const GlTarget whole = GlTexture::TargetOf(*view->target);
        if (cleared.insert(view->target.Get()).second)
            whole.Clear();
        RefreshSolids(*view, Detail::Full);
        DrawWithEffects(*view, {whole.framebuffer, view->viewport});
        if (std::exchange(view->drawnFingerprint, view->fingerprint) != view->fingerprint)
            view->target->MarkDrawn();
    }
}

void GlDevice::Blit(const Paint& paint, const RenderTexture& destination)
{
    flat_.Fill(paint, GlTexture::TargetOf(destination));
}

void GlDevice::DrawOntoScreen(CameraView& view, const GlTarget& target, bool isUnderOthers)
{
    // A backdrop that stays the same while others change over it, as the view behind a board does, is drawn once more
    // into a picture of its own, and from then on copied pixel for pixel without blending. That costs the software
    // renderer one unfiltered read a pixel, where the backdrop's own shapes may cost several filtered and blended
    // ones. A view with solid meshes has its picture of them already, and one with image effects changes every frame.
    StillPicture& still = view.stillPicture;
    const bool isStill = std::exchange(still.lastSeen, view.fingerprint) == view.fingerprint;
    if (!isStill || !isUnderOthers || !view.background || view.HasSolids() || !view.effects.empty()) {
        still = {.lastSeen = view.fingerprint};
        DrawWithEffects(view, target);
        return;
    }

    if (still.fingerprint != view.fingerprint) {
        RenderTexture& picture = EnsureSize(still.picture, target.area.Width(), target.area.Height());
        picture.SetFilter(FilterMode::Point);
        DrawPlain(view, GlTexture::TargetOf(picture));
        still.fingerprint = view.fingerprint;
    }
    flat_.Fill({.texture = still.picture.Get(), .blend = Blend::Opaque}, target);
}

void GlDevice::DrawWithEffects(const CameraView& view, const GlTarget& target)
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
    for (const Handle<ImageEffect>& effect : view.effects) {
        if (Guard([&] { effect->OnRenderImage(*image, *spare); }))
            std::swap(image, spare);
    }
    flat_.Fill({.texture = image, .blend = view.background ? Blend::Opaque : Blend::Alpha}, target);
}

void GlDevice::DrawPlain(const CameraView& view, const GlTarget& target)
{
    if (view.HasSolids()) {
        flat_.Fill(
            {.texture = view.solidPicture.finished.Get(), .blend = view.background ? Blend::Opaque : Blend::Alpha},
            target);
    } else if (const auto& color = view.background) {
        target.Clear(color->r, color->g, color->b, color->a);
    }
    flat_.Draw(view.list.Flat(), target);
}

bool GlDevice::RefreshSolids(CameraView& view, Detail detail)
{
    if (!view.HasSolids())
        return true;
    SolidPicture& picture = view.solidPicture;
    const int width = view.viewport.Width();
    const int height = view.viewport.Height();
    const bool changed = std::exchange(picture.fingerprint, view.solidFingerprint) != view.solidFingerprint;
    if (changed) {
        picture.fineRows = 0;
        ++stats_.solidPasses;
    } else if (picture.fineRows == height) {
        return true;
    }

    RenderTexture& finished = EnsureSize(picture.finished, width, height);
    // It is shown pixel for pixel, and unfiltered reads are much the cheapest.
    finished.SetFilter(FilterMode::Point);
    const bool hasLook = view.bloom || view.grading;
    RenderTexture& meshes = hasLook ? EnsureSize(picture.ungraded, width, height) : finished;

    if (changed && detail == Detail::Affordable) {
        solid_.DrawDraft(view, meshes);
    } else {
        const int rows = detail == Detail::Full ? height : height / kFineStrips + 1;
        const PixelRect strip{0, picture.fineRows, width, std::min(picture.fineRows + rows, height)};
        solid_.DrawFine(view, meshes, strip);
        picture.fineRows = strip.top;
    }

    const bool isFinal = picture.fineRows == height;
    if (hasLook && (changed || isFinal))
        post_.Apply(meshes, finished, view.bloom, view.grading);
    return isFinal;
}

} // namespace lorimel
