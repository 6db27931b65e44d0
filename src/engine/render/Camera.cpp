/*
 * Maps points between the world, the viewport and the target's pixels, and builds the matrices for
 * drawing. The arithmetic rests on two helpers: `PixelViewport` gives the pixels drawn on, and
 * `HalfViewAt` the size of the view at a distance. Nothing is cached, so a change to the camera,
 * its owner's pose or the target's size shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace lorimel {

Handle<Camera> Camera::Main()
{
    const auto found = std::ranges::find_if(Running(), &Camera::main_);
    return found == Running().end() ? nullptr : *found;
}

std::vector<Handle<Camera>> Camera::All()
{
    std::vector<Handle<Camera>> cameras(Running().begin(), Running().end());
    // Cameras of equal depth go by their id, so that their order does not depend on that of the
    // running list.
    std::ranges::sort(cameras, {}, [](const Handle<Camera>& camera) { return std::pair{camera->depth_, camera.Id()}; });
    return cameras;
}

PixelRect Camera::PixelViewport() const
{
    const Vec2 size = target_ ? target_->Size() : Screen::Size();
    const Vec2 low = viewport_.Min() * size;
    const Vec2 high = viewport_.Max() * size;
    const int left = RoundToInt(low.x);
    const int bottom = RoundToInt(low.y);
    // Edges are rounded, not sizes, so that viewports which share an edge meet without a gap. An
    // empty one still gets one pixel, since `Aspect` divides by the height.
    return {left, bottom, std::max(RoundToInt(high.x), left + 1), std::max(RoundToInt(high.y), bottom + 1)};
}

Mat4 Camera::ViewMatrix() const
{
    // The conjugate undoes a unit rotation. The owner's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const
{
    const Vec2 half = HalfViewAt(nearClip_);
    return orthographic_ ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip_, farClip_)
                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip_, farClip_);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    const Vec2 half = HalfViewAt(seen.z);
    // In perspective the view shrinks to a point at the camera itself, and the division below
    // would be by zero.
    if (half.y == 0)
        return {0.5f, 0.5f, seen.z};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const
{
    const Vec3 seen{(Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z};
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const
{
    const PixelRect pixels = PixelViewport();
    return {Vec2(pixels.left, pixels.bottom) + Vec2(point) * Vec2(pixels.Width(), pixels.Height()), point.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const
{
    const PixelRect pixels = PixelViewport();
    return {(Vec2(point) - Vec2(pixels.left, pixels.bottom)) / Vec2(pixels.Width(), pixels.Height()), point.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    const Vec2 fromCenter = Vec2(ScreenToViewportPoint({point, 0})) * 2.0f - 1.0f;
    // At distance 1 the half view is the ray's slope: with a field of view of 60 degrees, the top
    // edge rises about 0.577 for each unit forward.
    const Vec3 direction = orthographic_ ? kForward : glm::normalize(Vec3{fromCenter * HalfViewAt(1), 1});
    return {ScreenToWorldPoint({point, nearClip_}), Owner().Rotation() * direction};
}

void Camera::Render()
{
    Graphics::DrawCamera(*this);
}

Vec2 Camera::HalfViewAt(float distance) const
{
    const float halfHeight = orthographic_ ? orthographicSize_ : distance * std::tan(glm::radians(fieldOfView_) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

} // namespace lorimel
