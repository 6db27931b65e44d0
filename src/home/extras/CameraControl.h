#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// A free camera for looking at a scene. W, A, S, D, Q and E fly it. With a `target` it orbits that instead: a drag
/// turns it, and the wheel, as a pinch would, brings it nearer or further.
class CameraControl final : public Component {
public:
    /// The one that was created last.
    static inline Handle<CameraControl> Instance;

    Handle<SceneObject> target;
    /// The flight of one fixed step.
    float paramater = 0.1f;
    float distance = 4;
    /// How far above the target it looks.
    float Offset = 0.6f;
    float xSpeed = 250;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;

    LORIMEL_DESCRIBE(CameraControl, Component, target, paramater, distance, Offset, xSpeed, ySpeed, yMinLimit,
                     yMaxLimit)

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    float yaw_ = 0;
    float pitch_ = 0;
    Vec2 lastPointer_{0};
};

} // namespace lorimel
