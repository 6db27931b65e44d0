#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace lorimel {

enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Backquote,
    F1,
    F11,
    W,
    A,
    S,
    D,
    Q,
    E
};

/// The key with that name, in any case ("Escape", "enter").
std::optional<Key> ParseKey(std::string_view name);

/// What the player did, as seen by the current frame. The mouse is the finger; Escape is the back key.
///
/// The window and the test driver feed events in; they show from the next frame on. A frame sees at most one
/// change of the pointer's button and one press of a key, so even the quickest click is held for a frame.
class Input {
public:
    /// In screen pixels from the bottom left.
    static Vec2 PointerPosition();
    /// The button went down in this frame.
    static bool PointerDown();
    static bool PointerHeld();
    /// The button came up in this frame.
    static bool PointerUp();
    /// Notches turned in this frame; up and right are positive.
    static Vec2 Wheel();

    /// The key went down, or repeated, in this frame.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool BackPressed() { return KeyDown(Key::Escape); }
    /// The UTF-8 text entered in this frame.
    static const std::string& TypedText();

    /// A mouse is only ever one finger; the switch is kept for hosts with a touch screen.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static void MovePointer(Vec2 position);
    static void PressPointer();
    static void ReleasePointer();
    static void TurnWheel(Vec2 notches);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void TypeText(std::string text);
    /// Whether some fed event has not been shown to a frame yet.
    static bool HasPendingEvents();

    /// Takes in the events for a new frame. The frame loop calls this.
    static void BeginFrame();
    /// For the rest of this frame, the button and wheel, or the keys and text, read as untouched: an overlay took them.
    static void Withhold(bool pointer, bool keyboard);
    /// Forgets all state and pending events.
    static void Reset();
};

} // namespace lorimel
