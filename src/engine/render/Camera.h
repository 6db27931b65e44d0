#pragma once

#include "engine/object/Layers.h"
#include "engine/object/Listed.h"
#include "engine/physics/Ray.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderTexture.h"

namespace lorimel {

/// Whether a camera first fills its viewport with its background colour, or draws over what is there.
enum class ClearMode { Nothing, Color };
LORIMEL_ENUM(ClearMode, Nothing, Color)

/// Draws the layers of its mask, looking along its object's z. Cameras draw from the lowest depth up, onto the screen
/// or into a texture. Screen points are pixels from the bottom left of that target, with z as the distance in front
/// of the camera. None of its arithmetic needs a display.
class Camera final : public Listed<Camera> {
    LORIMEL_DESCRIBE(Camera, Component, main_, orthographic_, orthographicSize_, fieldOfView_, nearClip_, farClip_,
                     depth_, cullingMask_, viewport_, clear_, backgroundColor_)

public:
    /// The running camera that is marked "main"; empty when there is none.
    static Handle<Camera> Main();
    /// The running cameras in drawing order.
    static std::vector<Handle<Camera>> All();

    void SetMain(bool main) { main_ = main; }

    bool IsOrthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    /// From the bottom of the view to its top, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// These two cut solid meshes only.
    float NearClip() const { return nearClip_; }
    void SetNearClip(float distance) { nearClip_ = distance; }
    float FarClip() const { return farClip_; }
    void SetFarClip(float distance) { farClip_ = distance; }

    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    LayerMask CullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
    ClearMode Clear() const { return clear_; }
    void SetClear(ClearMode mode) { clear_ = mode; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    /// The part of the target that it draws on, from (0, 0) to (1, 1).
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect viewport) { viewport_ = viewport; }
    /// Empty for the screen.
    const AssetRef<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(AssetRef<RenderTexture> target) { target_ = std::move(target); }

    /// The viewport in pixels; never empty.
    PixelRect PixelViewport() const;
    int PixelWidth() const { return PixelViewport().Width(); }
    int PixelHeight() const { return PixelViewport().Height(); }
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// The ray through a pixel, from the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Draws into its target texture now, even while disabled. The screen needs no such call, and with no graphics
    /// device open nothing happens.
    void Render();

private:
    /// Half the width and height of the view at a distance.
    Vec2 HalfViewAt(float distance) const;

    bool main_ = false;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    float depth_ = 0;
    LayerMask cullingMask_;
    Rect viewport_{0, 0, 1, 1};
    ClearMode clear_ = ClearMode::Nothing;
    Color backgroundColor_ = Color::Black();
    AssetRef<RenderTexture> target_;
};

} // namespace lorimel
