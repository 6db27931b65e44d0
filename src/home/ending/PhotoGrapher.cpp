/*
 * Renders one picture through the camera inside Attempt and encodes the pixels of its target
 * texture as a JPEG.
 */
#include "home/ending/PhotoGrapher.h"

#include "engine/core/ScopeExit.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/util/Attempt.h"

namespace lorimel {

std::optional<std::vector<std::uint8_t>> PhotoGrapher::CamCapture() const
{
    return Attempt([this] {
        const RenderTexture& film = *camera_->TargetTexture();
        SceneObject& object = camera_->Owner();
        // Created before the object is switched on, so it records the earlier state and restores
        // it on any exit, including a throw.
        const ScopeExit restore([&object, wasActive = object.ActiveSelf()] { object.SetActive(wasActive); });
        object.SetActive(true);
        Graphics::RequireDevice();
        camera_->Render();
        return std::optional{Graphics::ReadPixels(film)->EncodeToJpeg()};
    });
}

} // namespace lorimel
