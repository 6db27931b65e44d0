/*
 * Connects a camera to a UI picture through a pooled render target. Render switches the camera on
 * and starts a routine that switches it off again; the target then keeps the last frame. Dispose
 * undoes the connection.
 */
#include "framework/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/render/RenderTextureFactory.h"
#include "framework/routines/RoutineManager.h"
#include "framework/util/Attempt.h"

namespace lorimel {

SceneRenderer::SceneRenderer(std::string name, Handle<Camera> camera, Handle<RawImage> image)
    : camera_(std::move(camera)), image_(std::move(image))
{
    constexpr int kDepthBits = 24;
    Attempt([&] {
        // The size is read once, so the target does not follow a later change of the picture's
        // size.
        const glm::ivec2 size = RectTransform::Of(image_->Owner()).Size();
        target_ = RenderTextureFactory::Instance().Create(std::move(name), size.x, size.y, kDepthBits);
        image_->SetTexture(target_);
        camera_->SetTargetTexture(target_);
    });
}

void SceneRenderer::Render(float seconds)
{
    Attempt([&] {
        camera_->SetEnabled(true);
        camera_->Render();
        // Without this, an earlier timer would cut the new one short: after Render(5) and another
        // Render(5) three seconds later, the camera would go off at 5 instead of 8.
        coRender_.Stop();
        coRender_ = RoutineManager::Instance().StartRoutine(DisableLater(seconds));
    });
}

void SceneRenderer::Dispose()
{
    // The routine uses this object, so it must not resume once the object is gone.
    coRender_.Stop();
    if (const Handle<Camera> camera = std::exchange(camera_, nullptr)) {
        // Left on without a target, it would draw over the screen.
        camera->SetEnabled(false);
        camera->SetTargetTexture(nullptr);
    }
    // Detached before the target returns to the pool, or the picture would show what the next user
    // draws.
    if (const Handle<RawImage> image = std::exchange(image_, nullptr))
        image->SetTexture(nullptr);
    if (target_)
        RenderTextureFactory::Instance().Destroy(std::exchange(target_, nullptr));
}

Routine SceneRenderer::DisableLater(float seconds)
{
    co_yield Seconds{seconds};
    if (camera_)
        camera_->SetEnabled(false);
}

} // namespace lorimel
