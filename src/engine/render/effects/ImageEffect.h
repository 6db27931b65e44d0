#pragma once

#include "engine/object/Component.h"
#include "engine/render/RenderTexture.h"

namespace lorimel {

/// A component on a camera's object that reworks the camera's picture. Several run in the order of the components.
class ImageEffect : public Component {
public:
    /// Must fill `destination`, if only by `Graphics::Blit(source, destination)`. Called only when a frame is drawn.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

    /// An effect costs two passes over the picture and keeps the screen from resting, so one that has nothing to do
    /// says so and is left out.
    virtual bool WantsImage() const { return true; }
};

} // namespace lorimel
