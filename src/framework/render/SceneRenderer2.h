#pragma once

#include "engine/routine/Routine.h"

namespace lorimel {

class Camera;
class CameraTextureVisitor;
class RawImage;

/// Lets a camera draw on the screen for a while, and then puts a snapshot of its picture in its place. The camera's
/// object must carry a CameraTextureVisitor.
class SceneRenderer2 {
public:
    SceneRenderer2(Handle<Camera> camera, Handle<RawImage> image);
    SceneRenderer2(const SceneRenderer2&) = delete;
    SceneRenderer2& operator=(const SceneRenderer2&) = delete;
    ~SceneRenderer2() { Dispose(); }

    /// Takes the snapshot `seconds` from now.
    void Render(float seconds);

    /// Switches the camera off, and frees the snapshot.
    void Dispose();

private:
    Routine TakeSnapshot(float seconds);
    void RequestCopy();
    void ShowCopy();

    Handle<Camera> camera_;
    Handle<RawImage> image_;
    Handle<CameraTextureVisitor> visitor_;
    RoutineHandle coRender_;
};

} // namespace lorimel
