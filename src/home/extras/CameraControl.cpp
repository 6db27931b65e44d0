/*
 * Fixed steps fly the camera by keys, while each frame turns pointer and wheel input into yaw,
 * pitch and distance. With a target, the late update overwrites rotation and position from those
 * values, so the flight leaves no trace.
 */
#include "home/extras/CameraControl.h"

#include "engine/input/Input.h"

namespace lorimel {

namespace {

constexpr float kFurthestFromOrigin = 100;
constexpr float kTurnPerPixel = 0.002f;
constexpr float kZoomStep = 0.5f;
constexpr float kNearest = 3;
constexpr float kFurthest = 18.5f;

/// With both keys held, the second wins.
float Axis(Key first, float firstDirection, Key second)
{
    if (Input::KeyHeld(second))
        return -firstDirection;
    return Input::KeyHeld(first) ? firstDirection : 0;
}

} // namespace

void CameraControl::OnStart()
{
    const Vec3 angles = Owner().Euler();
    yaw_ = angles.y;
    // Makes the pitch signed, so 350 becomes -10 and can be compared with yMinLimit and yMaxLimit.
    pitch_ = std::remainder(angles.x, 360.0f);
}

void CameraControl::OnFixedStep()
{
    const Vec3 direction{Axis(Key::A, -1, Key::D), Axis(Key::Q, -1, Key::E), Axis(Key::W, 1, Key::S)};
    const Vec3 position = Owner().Position() + Owner().Rotation() * direction * paramater;
    Owner().SetPosition(MoveTowards(kZero, position, kFurthestFromOrigin));
}

void CameraControl::OnUpdate()
{
    // The pointer is stored in every frame, held or not, and the frame of the press is left out
    // below, so a drag starts without a jump. At xSpeed 250, 100 pixels turn it by 50 degrees.
    const Vec2 moved = Input::PointerPosition() - std::exchange(lastPointer_, Input::PointerPosition());
    if (Input::PointerHeld() && !Input::PointerDown()) {
        yaw_ += moved.x * xSpeed * kTurnPerPixel;
        pitch_ -= moved.y * ySpeed * kTurnPerPixel;
    }
    if (Input::Wheel().y > 0 && distance > kNearest)
        distance -= kZoomStep;
    else if (Input::Wheel().y < 0 && distance < kFurthest)
        distance += kZoomStep;
}

void CameraControl::OnLateUpdate()
{
    if (!target)
        return;
    pitch_ = std::clamp(pitch_, yMinLimit, yMaxLimit);
    const Quat rotation = FromEuler({pitch_, yaw_, 0});
    Owner().SetRotation(rotation);
    Owner().SetPosition(target->Position() + kUp * Offset - rotation * kForward * distance);
}

} // namespace lorimel
