#pragma once

#include "engine/core/Color.h"
#include "engine/object/Asset.h"
#include "engine/ui/UiComponent.h"

#include <memory>

namespace lorimel {

class Material;
class UiMesh;

/// Something that a canvas draws in an object's rectangle, and that taps may hit. An object has at most one.
/// Its mesh is built only when it is drawn, and kept until something changes.
class Graphic : public UiComponent {
    LORIMEL_DESCRIBE(Graphic, UiComponent, color_, material_, greyed_, raycastTarget_)

public:
    ~Graphic() override;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    const AssetRef<Material>& GetMaterial() const { return material_; }
    void SetMaterial(AssetRef<Material> material) { material_ = std::move(material); }

    /// Drawn without colour, in place of its material.
    bool Greyed() const { return greyed_; }
    void SetGreyed(bool greyed) { greyed_ = greyed; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// The size at which its picture was meant to be shown, if it has one.
    virtual std::optional<Vec2> NativeSize() const { return std::nullopt; }
    void SetNativeSize();

    /// Whether stretching would distort it.
    virtual bool HasFixedShape() const { return NativeSize().has_value(); }

    /// The room that it asks of a layout along x (0) or y (1).
    virtual float PreferredSize(int axis) const { return NativeSize().value_or(Vec2{0})[axis]; }

    /// Whether a point of its rectangle counts as on it.
    virtual bool IsSolidAt(Vec2 localPoint) const { return true; }

    /// The mesh for showing a local unit about that many pixels large.
    const UiMesh& MeshAt(float pixelsPerUnit);
    void MarkMeshDirty() { meshDirty_ = true; }

protected:
    explicit Graphic(bool raycastTarget = true);

    void OnFieldsChanged() override;

    /// `color` is opaque: alpha is applied while drawing.
    virtual void BuildMesh(UiMesh& mesh, Rect rect, Color color) = 0;

    /// Called before each drawing, for graphics whose mesh depends on more than their fields and rectangle.
    virtual void PrepareToDraw(float pixelsPerUnit) {}

    /// Sets a field that the mesh depends on; true when that changed it.
    template <class T>
    bool Change(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        MarkMeshDirty();
        return true;
    }

private:
    Color color_;
    AssetRef<Material> material_;
    bool greyed_ = false;
    bool raycastTarget_;

    std::unique_ptr<UiMesh> mesh_;
    Rect builtRect_;
    Color builtColor_;
    bool meshDirty_ = true;
};

/// Takes taps over its rectangle and draws nothing.
class HitArea final : public Graphic {
    void BuildMesh(UiMesh&, Rect, Color) override {}
};

/// Changes the vertices of the graphic on its object each time that they are built.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void OnFieldsChanged() override { MarkGraphicDirty(); }
    void MarkGraphicDirty() const;
};

/// Gives a control that has a size something for taps to hit: its own label, or else a new HitArea.
void EnsureTappable(SceneObject& object);

} // namespace lorimel
