#include "engine/render/Graphics.h"

#include "engine/host/Heap.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlLoader.h"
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
    /// Set by the first frame of a newly shown scene, to give the free pages back once it is drawn.
    bool trimAfterDrawing = false;

    /// The scene last loaded.
    std::string loadedScene;
    /// By scene, the pictures that its first frame drew the last time it was shown. Only compared with those on the
    /// device, so one that has gone since does no harm.
    std::map<std::string, std::unordered_set<const Texture*>> openedWith;
    /// The pictures of screens that have gone, which go too unless the next frame drawn draws them.
    std::vector<AssetRef<Texture>> goingAfterDrawing;
    Subscription sceneLoads;

    /// A pixel drawn with a picture of its own, so that the device lets go of those that the last frame drew with.
    Texture blank{1, 1};
    RenderTexture blankTarget{1, 1};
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

/// Frees the copies of the pictures that can be decoded again, except those in `kept`. The device keeps a picture's
/// storage for as long as it is bound, which those of the last frame drawn stay until the next has been drawn: a scene
/// that loads without being drawn, and decodes the next one's pictures meanwhile, would hold the old ones beside them.
/// So a pixel is drawn with nothing of theirs at once, and finished.
void KeepOnly(const std::unordered_set<const Texture*>& kept)
{
    State& state = Current();
    if (!GlTexture::KeepOnly(kept))
        return;
    state.device->Blit({.texture = &state.blank, .blend = Blend::Opaque}, state.blankTarget);
    glFinish();
}

bool IsGone(const CameraView& view)
{
    return !view.camera || !view.camera->IsRunning();
}

/// As a scene loads, the one that has gone lets go of what its cameras drew on; and if the new scene has been shown
/// before, of the pictures that the new one did not open with then, before the new one's own take memory. A scene that
/// is loaded again over itself keeps its pictures.
void LetGoOfTheOldScene(const std::string& name)
{
    State& state = Current();
    state.frame.clear();
    std::erase_if(state.views, [](const auto& entry) { return IsGone(entry.second); });
    state.device->ReleaseSolidBuffers();
    if (std::exchange(state.loadedScene, name) == name)
        return;
    if (const auto known = state.openedWith.find(name); known != state.openedWith.end())
        KeepOnly(known->second);
}

bool DrawPrepared(const GlTarget& screen, GlDevice::Detail detail)
{
    State& state = Current();
    // The scene that has gone lets go of its pictures before the new one's take memory. Those that both show, and
    // those asked for ahead, stay; any other that is needed again is decoded again. The next time the scene loads, it
    // lets go of them as it loads.
    if (std::exchange(state.drawnScene, Scene::ActiveName()) != Scene::ActiveName()) {
        std::unordered_set<const Texture*> opening = TexturesOf(state.frame);
        KeepOnly(opening);
        state.openedWith[Scene::ActiveName()] = std::move(opening);
        state.trimAfterDrawing = true;
    }
    GlTexture::AdoptPrepared();
    state.stats.drawCalls = 0;
    state.stats.triangles = 0;
    ++state.stats.framesDrawn;
    const bool isFinal = state.device->DrawFrame(state.frame, screen, detail);
    if (IsOverlayVisible())
        Overlay::Current()->Draw(screen);
    std::unordered_set<const Texture*> drawn = TexturesOf(state.frame);
    for (const AssetRef<Texture>& picture : std::exchange(state.goingAfterDrawing, {})) {
        if (!drawn.contains(picture.Get()))
            GlTexture::LetGo(*picture);
    }
    GlTexture::EvictIdle(drawn);
    if (std::exchange(state.trimAfterDrawing, false)) {
        Heap::GiveBackFreePages();
        GlTexture::PrepareInStrips();
    }
    return isFinal;
}

} // namespace

void Graphics::Open()
{
    State& state = Current();
    state.device = std::make_unique<GlDevice>(state.stats);
    state.sceneLoads = Scene::Loaded().Subscribe(LetGoOfTheOldScene);
    Invalidate();
}

void Graphics::Close()
{
    State& state = Current();
    state.frame.clear();
    state.views.clear();
    state.sceneLoads = {};
    ForgetScenes();
    state.prepared = 0;
    state.shown = 0;
    state.device.reset();
    GlLoader::Stop();
    GlObject::AbandonAll();
    state.offscreenContext.reset();
}

void Graphics::ForgetScenes()
{
    State& state = Current();
    state.openedWith.clear();
    state.goingAfterDrawing.clear();
    state.drawnScene.clear();
    state.loadedScene.clear();
}

void Graphics::Prepare(const AssetRef<Texture>& texture)
{
    if (IsOpen())
        GlTexture::Prepare(texture);
}

void Graphics::LetGoAfterNextFrame(std::vector<AssetRef<Texture>> pictures)
{
    if (IsOpen())
        std::ranges::move(pictures, std::back_inserter(Current().goingAfterDrawing));
}

bool Graphics::IsOpen()
{
    return Current().device != nullptr;
}

bool Graphics::PrepareFrame()
{
    State& state = Current();
    state.frame.clear();
    std::erase_if(state.views, [](const auto& entry) { return IsGone(entry.second); });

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
