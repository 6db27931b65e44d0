#include "engine/render/Graphics.h"

#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlTexture.h"

#include <map>
#include <unordered_set>

namespace lorimel {
namespace {

struct State {
    std::unique_ptr<GlContext> offscreenContext;
    std::unique_ptr<GlDevice> device;
    RenderStats stats;

    std::map<ObjectId, CameraView> views;
    /// In drawing order.
    std::vector<CameraView*> frame;
    std::uint64_t prepared = 0;
    std::uint64_t shown = 0;
    /// The scene that the last frame showed.
    std::string drawnScene;
};

State& Current()
{
    return Immortal<State>();
}

bool IsOverlayVisible()
{
    return Overlay::Current() && Overlay::Current()->IsVisible();
}

/// What the frame draws with, as far as a texture is named by its paint.
std::unordered_set<const Texture*> TexturesOf(std::span<CameraView* const> views)
{
    std::unordered_set<const Texture*> textures;
    for (const CameraView* view : views) {
        for (const Batcher::Batch& batch : view->list.Flat().Batches())
            textures.insert(batch.state.paint.MainTexture());
        for (const SolidDraw& solid : view->list.Solids()) {
            textures.insert(solid.paint.MainTexture());
            textures.insert(solid.lightmap);
        }
    }
    return textures;
}

bool DrawPrepared(const GlTarget& screen, GlDevice::Detail detail)
{
    State& state = Current();
    // The scene that has gone lets go of its pictures before the new one's take memory. Those that both show, and
    // those asked for ahead, stay; any other that is needed again is decoded again.
    if (std::exchange(state.drawnScene, Scene::ActiveName()) != Scene::ActiveName())
        GlTexture::KeepOnly(TexturesOf(state.frame));
    GlTexture::AdoptPrepared();
    state.stats.drawCalls = 0;
    state.stats.triangles = 0;
    ++state.stats.framesDrawn;
    const bool isFinal = state.device->DrawFrame(state.frame, screen, detail);
    if (IsOverlayVisible())
        Overlay::Current()->Draw(screen);
    GlTexture::EvictIdle();
    return isFinal;
}

} // namespace

void Graphics::Open()
{
    Current().device = std::make_unique<GlDevice>(Current().stats);
    Invalidate();
}

void Graphics::Close()
{
    State& state = Current();
    state.frame.clear();
    state.views.clear();
    state.device.reset();
    GlObject::AbandonAll();
    state.offscreenContext.reset();
}

void Graphics::Prepare(const AssetRef<Texture>& texture)
{
    if (IsOpen())
        GlTexture::Prepare(texture);
}

bool Graphics::IsOpen()
{
    return Current().device != nullptr;
}

bool Graphics::PrepareFrame()
{
    State& state = Current();
    state.frame.clear();
    std::erase_if(state.views, [](const auto& entry) {
        const Handle<Camera>& camera = entry.second.camera;
        return !camera || !camera->IsRunning();
    });

    Fingerprint fingerprint;
    fingerprint.Add(Screen::Size());
    if (IsOverlayVisible())
        fingerprint.Add(state.stats.framesDrawn);
    for (const Handle<Camera>& camera : Camera::All()) {
        CameraView& view = state.views[camera.Id()];
        view.Gather(*camera);
        state.frame.push_back(&view);
        fingerprint.Add(view.fingerprint);
    }
    state.prepared = fingerprint.Value();
    return state.prepared != state.shown;
}

void Graphics::DrawFrame()
{
    if (!IsOpen())
        return;
    const GlTarget window{.framebuffer = 0, .area = {0, 0, Screen::Width(), Screen::Height()}};
    const bool isFinal = DrawPrepared(window, GlDevice::Detail::Affordable);
    Current().shown = isFinal ? Current().prepared : 0;
}

void Graphics::Invalidate()
{
    Current().shown = 0;
}

void Graphics::Finish()
{
    if (IsOpen())
        glFinish();
}

AssetRef<Texture> Graphics::CaptureScreen()
{
    RequireDevice();
    PrepareFrame();
    const RenderTexture picture(Screen::Width(), Screen::Height());
    DrawPrepared(GlTexture::TargetOf(picture), GlDevice::Detail::Full);

    // A screen has no transparency.
    std::vector<Color32> pixels = GlTexture::Download(picture);
    for (Color32& pixel : pixels)
        pixel.a = 255;
    return MakeAsset<Texture>(picture.Width(), picture.Height(), std::move(pixels));
}

AssetRef<Texture> Graphics::ReadPixels(const Texture& texture)
{
    std::vector<Color32> pixels;
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture); target && IsOpen()) {
        pixels = GlTexture::Download(*target);
        for (Color32& pixel : pixels) {
            if (const Color color = pixel.ToColor(); color.a > 0)
                pixel = (color * (1 / color.a)).WithAlpha(color.a);
        }
    } else {
        pixels.assign(texture.Pixels().begin(), texture.Pixels().end());
    }
    return MakeAsset<Texture>(texture.Width(), texture.Height(), std::move(pixels));
}

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material* material)
{
    if (&source == &destination)
        throw std::invalid_argument("a texture cannot be drawn onto itself");
    RequireDevice();
    Current().device->Blit({.texture = &source, .material = material, .blend = Blend::Opaque}, destination);
    destination.MarkDrawn();
}

void Graphics::DrawCamera(Camera& camera)
{
    if (!IsOpen() || !camera.TargetTexture())
        return;
    CameraView view;
    view.Gather(camera);
    Current().device->DrawIntoTextures(std::array{&view});
}

void Graphics::RequireDevice()
{
    if (IsOpen())
        return;
    Current().offscreenContext = GlContext::Offscreen();
    Open();
}

const RenderStats& Graphics::Stats()
{
    return Current().stats;
}

} // namespace lorimel
