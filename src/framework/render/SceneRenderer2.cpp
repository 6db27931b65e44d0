/*
 * Render switches the camera on, hides the picture and starts TakeSnapshot. After the wait, that
 * routine asks the camera's visitor for a copy, lets one frame pass, and then shows the copy and
 * switches the camera off. The target stays in the visitor's RT for later snapshots until Dispose.
 */
#include "framework/render/SceneRenderer2.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/render/CameraTextureVisitor.h"
#include "framework/render/RenderTextureFactory.h"
#include "framework/routines/RoutineManager.h"
#include "framework/util/Attempt.h"
#include "home/room/RoomView.h"

namespace lorimel {

namespace {

constexpr float kWriteAllChannels = 15;
constexpr float kWriteColorOnly = 14;

void Show(RawImage& image, const AssetRef<Texture>& texture, Color color, float colorMask)
{
    image.SetTexture(texture);
    image.SetColor(color);
    if (const AssetRef<Material>& material = image.GetMaterial())
        material->SetFloat("_ColorMask", colorMask);
}

} // namespace

SceneRenderer2::SceneRenderer2(Handle<Camera> camera, Handle<RawImage> image)
    : camera_(std::move(camera)), image_(std::move(image))
{
    Attempt([this] { visitor_ = camera_->GetComponent<CameraTextureVisitor>(); });
}

void SceneRenderer2::Render(float seconds)
{
    Attempt([&] {
        camera_->SetEnabled(true);
        // The picture is made transparent, so that an older snapshot does not cover the live
        // camera.
        Show(*image_, nullptr, Color::Clear(), kWriteAllChannels);
        coRender_.Stop();
        coRender_ = RoutineManager::Instance().StartRoutine(TakeSnapshot(seconds));
    });
}

void SceneRenderer2::Dispose()
{
    coRender_.Stop();
    if (const Handle<Camera> camera = std::exchange(camera_, nullptr))
        camera->SetEnabled(false);
    // Discarded rather than handed back, because RequestCopy changes its anti-aliasing level and
    // Create does not reset that on a pooled target.
    if (const Handle<CameraTextureVisitor> visitor = std::exchange(visitor_, nullptr); visitor && visitor->RT)
        RenderTextureFactory::Instance().Discard(std::exchange(visitor->RT, nullptr));
}

Routine SceneRenderer2::TakeSnapshot(float seconds)
{
    co_yield Seconds{seconds};
    // Asking after this frame is drawn leaves the whole next frame to serve the request; the
    // second EndOfFrame waits until the copy has been made.
    co_yield EndOfFrame{};
    Attempt([this] { RequestCopy(); });

    // The frame in between is drawn, and copied.
    co_yield NextFrame{};
    co_yield EndOfFrame{};
    Attempt([this] { ShowCopy(); });
}

void SceneRenderer2::RequestCopy()
{
    // Created at the first snapshot and reused, so it keeps the viewport size of that moment.
    if (!visitor_->RT) {
        const glm::ivec2 size = RoomView::Instance().GetViewportRectSize();
        visitor_->RT = RenderTextureFactory::Instance().Create("SceneRenderer2", size.x, size.y, 0);
        visitor_->RT->SetAntiAliasing(1);
    }
    visitor_->SetCopyRTOnce(true);
}

void SceneRenderer2::ShowCopy()
{
    Show(*image_, visitor_->RT, Color::White(), kWriteColorOnly);
    // Switched off only once the copy is showing, so the picture has no gap.
    camera_->SetEnabled(false);
}

} // namespace lorimel
