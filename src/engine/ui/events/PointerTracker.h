#pragma once

#include "engine/ui/events/PointerEvent.h"

namespace lorimel {

/// Follows the pointer through hovering, pressing, dragging and releasing, and sends the events that go with each.
class PointerTracker {
public:
    /// The object that a press on this graphic's object belongs to, if any.
    static Handle<SceneObject> PressTargetOf(const Handle<SceneObject>& hit);

    void Update();

    /// Ends the press or drag in progress, without a click.
    void Cancel();

private:
    void Hover();
    void Press();
    void Drag();
    void Release();

    PointerEvent event_;
    std::vector<Handle<SceneObject>> entered_;
    Handle<SceneObject> pressed_;
    Handle<SceneObject> clicked_;
    Handle<SceneObject> dragged_;
    bool held_ = false;
};

} // namespace lorimel
