/*
 * Works out an object's rectangle from its anchors, pivot and size delta, and keeps the local
 * position in step with the parent. Changes run through Follow, which compares the new reference
 * point in the parent with the one kept in placed_, shifts the object by the difference and hands
 * a changed rectangle down to the children. Loaded fields come in through OnFieldsChanged, which
 * resolves the shorthands and an unset size first. placed_.reference records what the local
 * position already contains, so the two must change together.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace lorimel {

namespace {

constexpr Vec2 kDefaultSize{100, 100};

/// The anchors of one axis, in the order in which Anchor runs through them.
constexpr std::array<std::pair<float, float>, 4> kAxisAnchors{{{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}}};

std::optional<Vec2> NativeSizeOf(const SceneObject& object)
{
    const Handle<Graphic> graphic = object.GetComponent<Graphic>();
    return graphic ? graphic->NativeSize() : std::nullopt;
}

} // namespace

RectTransform& RectTransform::Of(SceneObject& object)
{
    Handle<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) {
        // Read before the rectangle is added, because FillParent below moves the object to the
        // middle of its parent; the old position then becomes its offset from there.
        const Vec3 position = object.LocalPosition();
        const Handle<Graphic> graphic = object.GetComponent<Graphic>();
        rect = object.AddComponent<RectTransform>();
        rect->OnCreate();
        if (object.IsTemplate() && !(graphic && graphic->HasFixedShape())) {
            rect->FillParent();
            rect->SetAnchoredPosition(position);
            // Set last, since FillParent goes through SetSizeDelta, which clears it.
            rect->placed_.sizeless = true;
        }
    }
    // A rectangle that was found but has not worked out its fields yet does so now, so callers can
    // use its size at once.
    if (!rect->settled_)
        rect->OnFieldsChanged();
    return *rect;
}

void RectTransform::SetSize(Vec2 size)
{
    // In a parent 400 wide, with anchors at 0 and 1, a width of 300 is stored as a delta of -100.
    SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    size_ = delta;
    placed_.sizeless = false;
    Follow();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    // Both copies are written, so that OnFieldsChanged sees no difference and leaves the position
    // alone.
    at_ = placed_.at = position;
    Owner().SetLocalPosition({placed_.reference + position, Owner().LocalPosition().z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin_ = min;
    anchorMax_ = max;
    Follow();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    pivot_ = pivot;
    Follow();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    SetSizeDelta(max - min);
    // Needs the new size_, so it comes second: offsets of 10 and -10 give a delta of -20 and, with
    // the pivot at 0.5, a position of 10 - 10 = 0.
    SetAnchoredPosition(min + size_ * Pivot());
}

void RectTransform::FillParent()
{
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    SetOffsets({0, 0}, {0, 0});
}

// Gathers both anchors of the axis at the left or top edge. As y grows upwards, an inset of 10 and
// a size of 40 with the pivot at 0.5 give 30 along x but -30 along y. It writes size_ directly, so
// a sizeless rectangle still counts as sizeless after a layout has placed it.
void RectTransform::PlaceOnAxis(int axis, float inset, float size)
{
    Vec2 position = AnchoredPosition();
    position[axis] = axis == 0 ? inset + size * Pivot().x : -inset - size * (1 - Pivot().y);
    anchorMin_[axis] = anchorMax_[axis] = axis == 0 ? 0 : 1;
    size_[axis] = size;
    Follow();
    // Comes after Follow, which has moved placed_.reference to the new anchors.
    SetAnchoredPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const auto corner = [this](float x, float y) {
        return Owner().TransformPoint({rect_.Min() + Size() * Vec2{x, y}, 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::BoundsIn(const SceneObject& space) const
{
    const Mat4 toSpace = space.WorldToLocal();
    Vec2 min{INFINITY};
    Vec2 max{-INFINITY};
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 point = toSpace * Vec4{corner, 1};
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

Vec3 RectTransform::ScreenToWorld(Vec2 screenPoint, const Camera& camera) const
{
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const Vec3 normal = Owner().Forward();
    const float approach = glm::dot(ray.direction, normal);
    // The ray runs parallel to the plane, and the division below would be by zero.
    if (approach == 0)
        return ray.origin;
    return ray.origin + ray.direction * (glm::dot(Owner().Position() - ray.origin, normal) / approach);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera& camera) const
{
    return Owner().InverseTransformPoint(ScreenToWorld(screenPoint, camera));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera& camera) const
{
    const Vec3 scale = Owner().WorldScale();
    // A scale of 0 flattens the rectangle, and no inverse could map the point back, so this is
    // tested first.
    return scale.x != 0 && scale.y != 0 && rect_.Contains(ScreenToLocal(screenPoint, camera));
}

void RectTransform::OnCreate()
{
    // Of runs this by hand on a rectangle that it adds, and a second run must not start over.
    if (settled_)
        return;
    // Added by code: the object stays where it is.
    placed_.reference = ReferenceIn(ParentRect());
    OnFieldsChanged();
}

void RectTransform::OnEnable()
{
    Layout::MarkDirty(Owner());
}

void RectTransform::OnDisable()
{
    Layout::MarkDirty(Owner());
}

void RectTransform::OnFieldsChanged()
{
    // A bare group in a template passes its parent's rectangle on.
    const Handle<SceneObject> parent = Owner().Parent();
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (parent && Owner().IsTemplate() && !(canvas && canvas->IsMeantAsRoot()))
        Of(*parent);

    // Set before the work below, so that a call of Of on this object in the meantime returns
    // instead of beginning again.
    settled_ = true;
    ApplyShorthands();
    Follow();

    // Only what was written counts: the object may have been moved since `at` was last applied.
    if (at_ != placed_.at)
        SetAnchoredPosition(glm::mix(AnchoredPosition(), at_, glm::notEqual(at_, placed_.at)));
}

void RectTransform::OnParentChanged(Keep kept)
{
    // Renewing the reference first leaves Follow no difference to make up, so the object stays
    // put. Otherwise Follow carries it to the same anchored position in the new parent.
    if (kept == Keep::WorldPose)
        placed_.reference = ReferenceIn(ParentRect());
    Follow();
}

void RectTransform::ApplyShorthands()
{
    // Taken out as it is applied, so that a later call does not undo anchors set since. StretchTop
    // is 11: 11 % 4 = 3 spans x from 0 to 1, 11 / 4 = 2 puts y at 1, and a pivot not given becomes
    // (0.5, 1).
    if (const std::optional<Anchor> anchor = std::exchange(anchor_, std::nullopt)) {
        const auto index = static_cast<std::size_t>(*anchor);
        std::tie(anchorMin_.x, anchorMax_.x) = kAxisAnchors.at(index % kAxisAnchors.size());
        std::tie(anchorMin_.y, anchorMax_.y) = kAxisAnchors.at(index / kAxisAnchors.size());
        pivot_ = pivot_.value_or((anchorMin_ + anchorMax_) / 2.0f);
    }
    // Must precede the margins, which keep size_ on an axis that does not stretch.
    if (size_.x == kUnsetSize)
        ChooseSize();
    if (const std::optional<Insets> margins = std::exchange(margins_, std::nullopt)) {
        const glm::bvec2 stretches = glm::notEqual(anchorMin_, anchorMax_);
        // Margins of 10 on the low side and 30 on the other, with the pivot at 0.5, give a delta
        // of -40 and add 10 - 20 = -10 to the position.
        size_ = glm::mix(size_, -margins->Total(), stretches);
        at_ += glm::mix(Vec2{0}, margins->Low() + size_ * Pivot(), stretches);
    }
}

void RectTransform::ChooseSize()
{
    const std::optional<Vec2> native = NativeSizeOf(Owner());
    // On a stretched axis a delta of 0 spans exactly from anchor to anchor.
    size_ = glm::mix(native.value_or(kDefaultSize), Vec2{0}, glm::notEqual(anchorMin_, anchorMax_));
    placed_.sizeless = Owner().IsTemplate() && !native;
}

void RectTransform::Follow(Rect parent)
{
    const Vec2 reference = ReferenceIn(parent);
    if (reference != placed_.reference)
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3{reference - placed_.reference, 0});
    placed_.reference = reference;

    const Vec2 size = parent.Size() * (anchorMax_ - anchorMin_) + size_;
    const Rect rect{-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
    // An unchanged rectangle ends the walk down. Otherwise rect_ already holds the new value that
    // the children measure against; those not settled yet fetch it themselves later.
    if (std::exchange(rect_, rect) == rect)
        return;
    for (const SceneObject* child : Owner().ChildView()) {
        if (const auto childRect = child->GetComponent<RectTransform>(); childRect && childRect->settled_)
            childRect->Follow(rect_);
    }
    Layout::MarkDirty(Owner());
}

Rect RectTransform::ParentRect() const
{
    // Takes the parent's rectangle as it stands, without settling it, which is why OnFieldsChanged
    // sees to a template's parent first.
    const Handle<SceneObject> parent = Owner().Parent();
    const Handle<RectTransform> rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->rect_ : Rect{};
}

Vec2 RectTransform::ReferenceIn(Rect parent) const
{
    // The pivot picks the place between the anchors: in a parent that starts at -200 and is 400
    // wide, anchors 0 and 1 with a pivot of 0.25 give -100.
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * Pivot());
}

} // namespace lorimel
