#pragma once

#include "engine/object/Component.h"
#include "engine/ui/Insets.h"

#include <array>
#include <optional>

namespace lorimel {

class Camera;

/// The usual ways to hang a rectangle in its parent: at a point, along an edge or a middle line, or over all of it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    StretchBottom,
    Left,
    Center,
    Right,
    StretchX,
    TopLeft,
    Top,
    TopRight,
    StretchTop,
    StretchLeft,
    StretchY,
    StretchRight,
    Stretch
};
LORIMEL_ENUM(Anchor, BottomLeft, Bottom, BottomRight, StretchBottom, Left, Center, Right, StretchX, TopLeft, Top,
             TopRight, StretchTop, StretchLeft, StretchY, StretchRight, Stretch)

/// A rectangle around a scene object, tied to its parent's rectangle by two anchors.
///
/// The object's local position is where the pivot is, so anything that moves scene objects moves rectangles too.
/// When the parent's rectangle changes, this one follows at once. Clips may animate `at` and `size`.
class RectTransform final : public Component {
    LORIMEL_DESCRIBE(RectTransform, Component, anchor_, anchorMin_, anchorMax_, pivot_, at_, size_, margins_, placed_)

public:
    /// The object's rectangle. One is added if need be: of its sprite's size, or else filling the parent.
    static RectTransform& Of(SceneObject& object);

    /// In the object's own space, where the pivot is the origin.
    Rect GetRect() const { return rect_; }
    Vec2 Size() const { return rect_.Size(); }
    float Width() const { return rect_.width; }
    float Height() const { return rect_.height; }
    void SetSize(Vec2 size);

    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return size_; }
    void SetSizeDelta(Vec2 delta);

    /// The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return Vec2{Owner().LocalPosition()} - placed_.reference; }
    void SetAnchoredPosition(Vec2 position);

    /// Changing these keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_.value_or(Vec2{0.5f}); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax_); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin_, max); }
    void SetPivot(Vec2 pivot);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - size_ * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + size_; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    /// Covers the parent exactly, also when that changes.
    void FillParent();

    /// Whether nobody ever gave it a size, in which case rows and columns choose one.
    bool IsSizeless() const { return placed_.sizeless; }

    /// For layouts: along x (0) or y (1), measured from the parent's left or top edge to the same edge of this.
    void PlaceOnAxis(int axis, float inset, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return Owner().TransformPoint({rect_.Center(), 0}); }

    /// The box around this rectangle in another object's space.
    Rect BoundsIn(const SceneObject& space) const;

    /// The point of this rectangle's plane that the camera shows at a screen position.
    Vec3 ScreenToWorld(Vec2 screenPoint, const Camera& camera) const;
    Vec2 ScreenToLocal(Vec2 screenPoint, const Camera& camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera& camera) const;

private:
    static constexpr float kUnsetSize = -1e9f;

    /// What the present local position was worked out from. Clones take it along; content never writes it.
    struct Placement {
        Vec2 reference{};
        Vec2 at{};
        bool sizeless = false;

        void ReadJson(const Json&, const ReadContext&) {}
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnParentChanged(Keep kept) override;

    void ApplyShorthands();
    void ChooseSize();
    void Follow(Rect parent);
    void Follow() { Follow(ParentRect()); }
    Rect ParentRect() const;
    Vec2 ReferenceIn(Rect parent) const;

    std::optional<Anchor> anchor_;
    std::optional<Insets> margins_;
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    std::optional<Vec2> pivot_;
    Vec2 at_{};
    Vec2 size_{kUnsetSize};
    Placement placed_;

    Rect rect_;
    bool settled_ = false;
};

} // namespace lorimel
