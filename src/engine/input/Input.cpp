/*
 * Turns fed events into one steady picture per frame. The feeding methods only append to
 * `pending`; BeginFrame clears what lasted one frame, then lets the Take overloads accept events
 * from the front until one returns false. That event and all those behind it wait for the next
 * frame, so their order is kept. The reading methods answer from the same single `state`, which
 * has no lock.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <deque>
#include <variant>

namespace lorimel {
namespace {

constexpr std::array<std::string_view, 21> kKeyNames = {
    "escape", "enter",     "backspace", "delete", "tab", "space", "left", "right", "up", "down", "home",
    "end",    "backquote", "f1",        "f11",    "w",   "a",     "s",    "d",     "q",  "e"};
// ParseKey turns a position in this list into a Key, so the names must stand in the order of the
// enum. The assertion checks only their number.
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::E) + 1);

struct PointerMoved {
    Vec2 position;
};
struct ButtonChanged {
    bool held;
};
struct WheelTurned {
    Vec2 notches;
};
struct KeyChanged {
    Key key;
    bool held;
};
struct TextTyped {
    std::string text;
};
using Event = std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, TextTyped>;
using KeySet = std::bitset<kKeyNames.size()>;

struct State {
    std::deque<Event> pending;
    Vec2 position{0, 0};
    bool held = false;
    KeySet keysHeld;
    bool multiTouch = true;

    // From here on the fields last for one frame, and BeginFrame resets them; those above carry
    // over.
    bool buttonChanged = false;
    Vec2 wheel{0, 0};
    KeySet keysDown;
    std::string text;
    bool pointerWithheld = false;
    bool keyboardWithheld = false;

    // Each of these takes an event into the frame, or returns false when it has to wait for the next one.

    bool Take(const PointerMoved& event)
    {
        // A press must be seen where it happened, not where the mouse went afterwards.
        if (buttonChanged)
            return false;
        position = event.position;
        return true;
    }

    bool Take(const ButtonChanged& event)
    {
        // A press while held, or a release while up, changes nothing and is swallowed, so it does
        // not use up the frame's one change.
        if (event.held == held)
            return true;
        // Press, release and press, fed at once, thus take three frames.
        if (buttonChanged)
            return false;
        held = event.held;
        buttonChanged = true;
        return true;
    }

    bool Take(const WheelTurned& event)
    {
        wheel += event.notches;
        return true;
    }

    bool Take(const KeyChanged& event)
    {
        // Keys edit text, so their order among the typed characters matters.
        if (event.held && (keysDown.any() || !text.empty()))
            return false;
        const auto index = static_cast<std::size_t>(event.key);
        // A release is taken at any time, so a quick tap can leave KeyDown true and KeyHeld false
        // in the same frame.
        keysHeld[index] = event.held;
        if (event.held)
            keysDown.set(index);
        return true;
    }

    bool Take(const TextTyped& event)
    {
        // When "a", Backspace and "b" are fed at once, three frames see first "a", then the key,
        // then "b".
        if (keysDown.any())
            return false;
        text += event.text;
        return true;
    }
};

State state;

} // namespace

std::optional<Key> ParseKey(std::string_view name)
{
    // The known names are in lower case, so only the given letter is lowered. Taking it as
    // unsigned char keeps std::tolower defined for bytes above 127.
    const auto sameLetter = [](unsigned char given, char known) { return std::tolower(given) == known; };
    for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
        if (std::ranges::equal(name, kKeyNames[i], sameLetter))
            return static_cast<Key>(i);
    }
    return std::nullopt;
}

Vec2 Input::PointerPosition()
{
    return state.position;
}
bool Input::PointerDown()
{
    return state.buttonChanged && PointerHeld();
}
bool Input::PointerHeld()
{
    return state.held && !state.pointerWithheld;
}
bool Input::PointerUp()
{
    return state.buttonChanged && !state.held && !state.pointerWithheld;
}
Vec2 Input::Wheel()
{
    return state.pointerWithheld ? Vec2{0, 0} : state.wheel;
}
bool Input::KeyDown(Key key)
{
    return !state.keyboardWithheld && state.keysDown[static_cast<std::size_t>(key)];
}
bool Input::KeyHeld(Key key)
{
    return !state.keyboardWithheld && state.keysHeld[static_cast<std::size_t>(key)];
}
const std::string& Input::TypedText()
{
    return state.text;
}
bool Input::MultiTouchEnabled()
{
    return state.multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled)
{
    state.multiTouch = enabled;
}
void Input::MovePointer(Vec2 position)
{
    state.pending.emplace_back(PointerMoved{position});
}
void Input::PressPointer()
{
    state.pending.emplace_back(ButtonChanged{true});
}
void Input::ReleasePointer()
{
    state.pending.emplace_back(ButtonChanged{false});
}
void Input::TurnWheel(Vec2 notches)
{
    state.pending.emplace_back(WheelTurned{notches});
}
void Input::PressKey(Key key)
{
    state.pending.emplace_back(KeyChanged{key, true});
}
void Input::ReleaseKey(Key key)
{
    state.pending.emplace_back(KeyChanged{key, false});
}
void Input::TypeText(std::string text)
{
    state.pending.emplace_back(TextTyped{std::move(text)});
}
bool Input::HasPendingEvents()
{
    return !state.pending.empty();
}

void Input::BeginFrame()
{
    state.buttonChanged = false;
    state.wheel = {0, 0};
    state.keysDown.reset();
    state.text.clear();
    Withhold(false, false);

    const auto take = [](const auto& event) { return state.Take(event); };
    while (!state.pending.empty() && std::visit(take, state.pending.front()))
        state.pending.pop_front();
}

void Input::Withhold(bool pointer, bool keyboard)
{
    state.pointerWithheld = pointer;
    state.keyboardWithheld = keyboard;
    // TypedText returns a reference to this string and checks no flag, so hiding the text means
    // clearing it. A later Withhold(false, false) does not bring it back.
    if (keyboard)
        state.text.clear();
}

void Input::Reset()
{
    // This also switches multi-touch back on, its default.
    state = {};
}

} // namespace lorimel
