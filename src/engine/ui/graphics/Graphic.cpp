/*
 * Builds a graphic's mesh as late as possible. Changed fields raise a flag, and MeshAt compares
 * the rectangle and colour with those last built. BuildMesh then fills the mesh, and the object's
 * enabled effects alter it afterwards.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/layout/Layout.h"

namespace lorimel {

Graphic::Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

Graphic::~Graphic() = default;

void Graphic::SetNativeSize()
{
    if (const std::optional<Vec2> size = NativeSize()) {
        RectTransform& rect = GetRectTransform();
        const Vec3 position = Owner().LocalPosition();
        // Stretched anchors collapse to their midpoint, (0, 0) and (1, 1) giving (0.5, 0.5). That
        // can move the object, so its position is put back at the end.
        const Vec2 anchor = (rect.AnchorMin() + rect.AnchorMax()) / 2.0f;
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(*size);
        Owner().SetLocalPosition(position);
    }
}

const UiMesh& Graphic::MeshAt(float pixelsPerUnit)
{
    PrepareToDraw(pixelsPerUnit);
    Change(builtRect_, GetRectTransform().GetRect());
    // Alpha is left out, so a fade does not rebuild the mesh.
    Change(builtColor_, color_.WithAlpha(1));
    if (!mesh_)
        mesh_ = std::make_unique<UiMesh>();
    // Cleared before building, so that a mark made meanwhile counts for the next drawing.
    if (std::exchange(meshDirty_, false)) {
        mesh_->Clear();
        BuildMesh(*mesh_, builtRect_, builtColor_);
        ForEachEnabled<MeshEffect>(Owner(), [this](MeshEffect& effect) { effect.ModifyMesh(*mesh_); });
    }
    return *mesh_;
}

void Graphic::OnFieldsChanged()
{
    UiComponent::OnFieldsChanged();
    MarkMeshDirty();
    Layout::MarkDirty(Owner());
}

void MeshEffect::MarkGraphicDirty() const
{
    if (const Handle<Graphic> graphic = GetComponent<Graphic>())
        graphic->MarkMeshDirty();
}

void EnsureTappable(SceneObject& object)
{
    const Handle<Graphic> graphic = object.GetComponent<Graphic>();
    if (graphic.Is<LabelBase>())
        graphic->SetRaycastTarget(true);
    else if (!graphic && !RectTransform::Of(object).IsSizeless())
        object.AddComponent<HitArea>();
}

} // namespace lorimel
