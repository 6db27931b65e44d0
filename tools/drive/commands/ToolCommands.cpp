/*
 * Finds controls of the developer tools' windows by name, and taps them, types into them or checks
 * their text. Lookups go through FindControl. Tapping and typing share TapControl, which waits
 * until the control has a steady point on the screen. The checks hand Insist a lambda whose empty
 * answer means success and whose text says what is wrong.
 */
#include "drive/commands/Command.h"

#include "debug/gui/DevGui.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

namespace lorimel::drive {
namespace {

constexpr const char* kNoSuchControl = "no tool window has that control";

/// The control of that very name, else the first whose name ends in it after a dot or a slash.
const DevControl* FindControl(const std::string& name)
{
    const std::vector<DevControl>& controls = DevGui::Controls();
    auto found = std::ranges::find(controls, name, &DevControl::name);
    // An exact name wins even if a longer match stands earlier in the list. Otherwise "Speed"
    // finds "Cheats.Speed" or "Cheats/Speed", but not "MaxSpeed".
    if (found == controls.end()) {
        found = std::ranges::find_if(controls, [&](const DevControl& control) {
            return control.name.ends_with("." + name) || control.name.ends_with("/" + name);
        });
    }
    // The pointer leads into the list of controls, so callers look the control up anew on each
    // attempt and do not keep it across frames.
    return found == controls.end() ? nullptr : &*found;
}

void TapControl(Driver& driver, const std::string& name)
{
    std::optional<Vec2> point;
    driver.Insist([&]() -> std::string {
        const DevControl* control = FindControl(name);
        if (!control)
            return kNoSuchControl;
        DevGui::Reveal(control->name);
        // The exchange stores the new point and yields that of the previous attempt, so success
        // takes two equal points in a row. With (10,300), (10,200), (10,200) the third attempt
        // passes; the first cannot, having nothing to compare with.
        const std::optional<Vec2> before = std::exchange(point, control->point);
        return point && point == before ? "" : "it stays out of sight";
    });

    // Some controls answer only to a pointer that hovered first.
    Input::MovePointer(*point);
    driver.Step();
    driver.Tap(*point);
}

void ToolTap(Driver& driver, const Arguments& arguments)
{
    TapControl(driver, arguments.Rest(0));
}

void ToolType(Driver& driver, const Arguments& arguments)
{
    // The name is one argument here, since the rest is the text to type; ToolTap takes all its
    // words as the name.
    TapControl(driver, arguments.Text(0));
    Input::TypeText(arguments.Rest(1));
    Input::PressKey(Key::Enter);
    Input::ReleaseKey(Key::Enter);
    driver.Step(4);
}

void ToolExpect(Driver& driver, const Arguments& arguments)
{
    driver.Insist([&]() -> std::string {
        const DevControl* control = FindControl(arguments.Text(0));
        if (!control)
            return kNoSuchControl;
        return !arguments.Has(1) || control->text == arguments.Rest(1) ? "" : "it reads \"" + control->text + "\"";
    });
}

void ToolExpectNo(Driver& driver, const Arguments& arguments)
{
    // This passes once the lookup fails, so a loose name also counts a control that merely ends in
    // it.
    driver.Insist([&] { return FindControl(arguments.Rest(0)) ? "it is there" : ""; });
}

void ToolDump(Driver&, const Arguments&)
{
    for (const DevControl& control : DevGui::Controls())
        fmt::print("{}  {}\n", control.name, control.text);
}

} // namespace

std::vector<Command> ToolCommands()
{
    return {
        {"tool-tap NAME...", "scrolls to a control of a developer tool's window and taps it", ToolTap},
        {"tool-type NAME TEXT...", "taps a tool's field, types and presses Enter", ToolType},
        {"tool-expect NAME [TEXT...]", "a tool has this control, and it reads this", ToolExpect},
        {"tool-expect-no NAME...", "no tool has this control", ToolExpectNo},
        {"tool-dump", "lists the controls of the open tools", ToolDump},
    };
}

} // namespace lorimel::drive
