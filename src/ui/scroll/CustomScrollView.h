#pragma once

#include "engine/object/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace lorimel {

class Canvas;

/// A tall panel, with its pivot at the top, that follows the finger up and down and springs back when let go beyond
/// its ends. It reads the pointer itself, and takes the drag roles only to keep drags from what lies above it.
class CustomScrollView final : public Component, public IDragHandler, public IEndDragHandler {
public:
    /// What bars take of the canvas's height.
    void SetOffset(float top, float bottom) { offsets_ = top + bottom; }

    /// The panel ignores the pointer while something is being waited for.
    void SetShowing(bool showWaiting);
    void OnResume();

    float GetContainerHeight() const;

    /// The nearest above the object, never its own.
    static Handle<Canvas> GetNearestCanvas(const SceneObject& object);

    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}

private:
    void OnUpdate() override;

    /// The local heights at which its top, and its bottom, meet those of the container.
    float Lowest() const { return GetContainerHeight() / 2; }
    float Highest() const;

    void FollowPointer();
    void SpringBack();

    float offsets_ = 0;
    bool showWaiting_ = false;
    bool touching_ = false;
    float lastPointerY_ = 0;
};

} // namespace lorimel
