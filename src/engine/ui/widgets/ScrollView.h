#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/layout/Layout.h"

namespace lorimel {

class Slider;

/// What happens at the ends of the content.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };
LORIMEL_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted)

/// Moves a content object behind its parent, the viewport, by dragging and by the wheel. Unless told otherwise the
/// content is "Viewport/Content", or "Content". Code may move or tween the content freely.
class ScrollView : public UiComponent,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutListener {
    LORIMEL_DESCRIBE(ScrollView, UiComponent, content_, horizontal_, vertical_, movement_, inertia_, scrollbar_)

public:
    /// With the normalised position, whenever the content has moved.
    Signal<Vec2> onValueChanged;

    /// These throw when there is no content.
    RectTransform& Content() const;
    RectTransform& Viewport() const;
    void SetContent(Handle<SceneObject> content) { content_ = std::move(content); }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool scrolls) { vertical_ = scrolls; }
    void SetMovement(ScrollMovement movement) { movement_ = movement; }
    void SetInertia(bool inertia) { inertia_ = inertia; }

    /// A slider that shows and sets the position along the scrolling axis; may be empty.
    const Handle<Slider>& Scrollbar() const { return scrollbar_; }

    /// (0, 0) shows the content's bottom left, and (1, 1) its top right. Setting it first finishes pending layout.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    /// In units a second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = wheelTravel_ = {}; }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Rebuild() override {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    /// Inertia, and the spring at the ends.
    void OnLateUpdate() override;

private:
    /// How far the content must move for its low edge, and for its high edge, to meet the viewport's.
    struct Travel {
        Vec2 toLow;
        Vec2 toHigh;
    };

    Travel GetTravel() const;
    Vec2 Axes() const { return Vec2(horizontal_, vertical_); }
    int MainAxis() const { return vertical_ ? 1 : 0; }
    /// The move that would bring the content back within its ends, after a move by `shift`.
    Vec2 Correction(Vec2 shift) const;
    void MoveBy(Vec2 shift);
    void Coast(float seconds);
    void SetNormalizedPosition(int axis, float position);

    Handle<SceneObject> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    bool inertia_ = true;
    Handle<Slider> scrollbar_;

    bool dragging_ = false;
    Vec2 dragStartPointer_{};
    Vec2 dragStartContent_{};
    Vec2 velocity_{};
    Vec2 wheelTravel_{};
    Vec2 lastPosition_{};
};

} // namespace lorimel
