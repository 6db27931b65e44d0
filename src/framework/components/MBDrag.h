#pragma once

#include "engine/object/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace lorimel {

class RectTransform;

/// Lets the player drag a UI element onto a target. Wherever it is dropped, it springs back to its parent's origin.
class MBDrag final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override { isDragging_ = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Handle<RectTransform> target;

    /// An object at the bottom left of the screen, in canvas units.
    Handle<SceneObject> screenOrigin;

    /// Both are told whether the element is inside the target.
    std::function<void(bool)> onDragEnd;
    std::function<void(bool)> onEnterExitTarget;

private:
    bool IsInTarget() const;

    bool isDragging_ = false;
    bool isInTarget_ = false;
};

} // namespace lorimel
