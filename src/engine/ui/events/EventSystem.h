#pragma once

#include "engine/ui/events/HitTest.h"
#include "engine/ui/events/PointerEvent.h"

#include <optional>

namespace lorimel {

/// Turns the pointer's doings into events for the graphics under it, at the start of each frame.
/// A pointer at rest costs nothing.
class EventSystem {
public:
    /// What a tap at some point would do.
    struct Tap {
        /// The frontmost graphic's object; empty when the tap would miss the UI.
        Handle<SceneObject> hit;
        /// The object that would handle it: `hit` or an ancestor. Empty when it would only be swallowed.
        Handle<SceneObject> receiver;
        /// False when the receiver is a control that is switched off, or events are.
        bool interactable = false;
    };

    static void Update();

    static bool IsOverUi(Vec2 screenPoint) { return !HitTest(screenPoint).empty(); }
    static bool IsPointerOverUi();
    static Tap TapAt(Vec2 screenPoint);

    /// Where the middle of a UI object is on the screen; nothing unless it has a rectangle and a camera.
    static std::optional<Vec2> ScreenPointOf(const SceneObject& object);

    /// A point of the object at which a tap would hit it, one of its descendants, or the control that it is part
    /// of. The middle is tried first. Nothing when it is hidden or wholly covered.
    static std::optional<Vec2> FindTapPoint(const SceneObject& object);

    /// The object that took the last press, which is what has the keyboard.
    static Handle<SceneObject> Selected();
    static void Select(Handle<SceneObject> object);

    /// Switching events off ends a press in progress without a click.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    /// For so many seconds of unscaled time, or longer if asked already, no press begins and one in progress ends
    /// without a click, as if events were switched off: what lies under a window that is going away must not take
    /// the taps that were aimed at the window.
    static void SwallowTaps(double seconds);
    /// True while taps are swallowed, and while events are switched off.
    static bool SwallowsTaps();
    /// For a new run of the engine, which owes the last one nothing.
    static void StopSwallowingTaps();
};

} // namespace lorimel
