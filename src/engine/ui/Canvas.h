#pragma once

#include "engine/render/Drawable.h"

namespace lorimel {

class RectTransform;

/// Draws the graphics beneath its object, in tree order.
///
/// A root canvas fills its camera's view, unless it is in world space, where it stays as it is put. A canvas inside
/// another has its own sorting layer and order, so that sprites and particles can come between the two. Among
/// canvases of one order, the later in the tree is in front.
class Canvas final : public Drawable {
    LORIMEL_DESCRIBE(Canvas, Drawable, camera_, planeDistance_, worldSpace_, overrideSorting_)

public:
    /// The canvases that are running.
    static const std::vector<Canvas*>& All();

    /// Whether a walk over a canvas goes on into this child: it is active, and not left to a canvas of its own.
    static bool ContinuesInto(const SceneObject& child);

    /// The outermost canvas around this one, or this one.
    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    RectTransform& GetRectTransform() const;

    /// It has a camera or a scaler, or is in world space. Any other may be a window on its way into another canvas.
    bool IsMeantAsRoot() const;

    /// The root's camera. When it was given none, the last to draw that sees the root's layer.
    Handle<Camera> WorldCamera() const;
    void SetWorldCamera(Handle<Camera> camera);
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    /// Switched off, a nested canvas is drawn as a part of the one around it.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool own) { overrideSorting_ = own; }

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

    /// Brings a root canvas in line with its camera and the screen, as each frame does.
    void FitToCamera();

    bool IsSeenBy(const Camera& camera) const override;
    Vec3 SortingPoint() const override { return Root().Owner().Position(); }
    std::vector<int> SortingPath() const override;
    void Draw(DrawList& list) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    const Canvas* Outer() const;

    Handle<Camera> camera_;
    float planeDistance_ = 100;
    bool worldSpace_ = false;
    bool overrideSorting_ = true;
};

} // namespace lorimel
