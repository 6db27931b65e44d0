#pragma once

#include "engine/object/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace lorimel {

class ScrollView;

enum class ScrollDir { Horizontal, Vertical };
LORIMEL_ENUM(ScrollDir, Horizontal, Vertical)

/// Eases the scroll view beside it until a chosen child is in the middle, and steps one child for each drag.
/// The content is anchored to the left or the top of the viewport.
class ScrollViewCenter final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    LORIMEL_DESCRIBE(ScrollViewCenter, Component, Dir, MoveToCenterSpeed)

public:
    struct Closest {
        float position = 0;
        int index = -1;
    };

    /// Measures the content's children; call it once they are all there.
    void SetChild();

    /// An index without a child is ignored.
    void moveTo(int index);

    int CurrentIndex() const { return index_; }
    Handle<SceneObject> CurCenterChildItem() const;
    Closest FindClosestChildPos(float currentPos) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

    /// With the index of the middle child, after each drag.
    std::function<void(int)> DragAction;
    ScrollDir Dir = ScrollDir::Horizontal;
    float MoveToCenterSpeed = 10;

private:
    void OnCreate() override;
    void OnUpdate() override;

    int Axis() const { return Dir == ScrollDir::Horizontal ? 0 : 1; }

    Handle<ScrollView> scrollView_;

    /// Where the content stands when each child is in the middle.
    std::vector<float> childPositions_;
    int index_ = -1;
    bool centring_ = false;
    float scrollStartX_ = 0;
};

} // namespace lorimel
