#pragma once

#include "engine/object/Asset.h"
#include "engine/routine/Routine.h"

#include <string>

namespace lorimel {

class Camera;
class RawImage;
class RenderTexture;

/// Shows what a camera sees in a UI picture: live for a while after each request, and then frozen, at no cost.
class SceneRenderer {
public:
    SceneRenderer(std::string name, Handle<Camera> camera, Handle<RawImage> image);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer() { Dispose(); }

    /// Keeps the camera on for `seconds` from now.
    void Render(float seconds);

    /// Switches the camera off, and hands its target back to the pool.
    void Dispose();

private:
    Routine DisableLater(float seconds);

    Handle<Camera> camera_;
    Handle<RawImage> image_;
    AssetRef<RenderTexture> target_;
    RoutineHandle coRender_;
};

} // namespace lorimel
