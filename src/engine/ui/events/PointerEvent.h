#pragma once

#include "engine/object/SceneObject.h"

// A component gets pointer events by taking one of the roles below. An event goes to the nearest object, from the
// graphic under the pointer upwards, that has a running component in that role, and to all such components on it.

namespace lorimel {

class Camera;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// Notches of the wheel; up and right are positive.
    Vec2 scroll{};
    bool dragging = false;

    /// The graphic's object under the pointer now.
    Handle<SceneObject> hovered;
    /// The camera of the canvas that was pressed or, with the button up, hovered.
    Handle<Camera> camera;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told when a press on its object ends, wherever the pointer is by then, or is taken over by another's drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released on the same object, with no other object dragged in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// These two go to every object from the graphic upwards that the pointer came onto, or left.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// This role chooses the object to be dragged; the other drag roles must be on the same object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;

    /// At the press, which may yet turn out to be a tap.
    virtual void OnPotentialDrag(const PointerEvent& event) {}
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Lets taps through parts of its object's graphic, and of those beneath it on the same canvas.
class IHitFilter {
public:
    virtual ~IHitFilter() = default;
    virtual bool TakesHit(Vec2 screenPoint, const Camera& camera) const = 0;
};

} // namespace lorimel
