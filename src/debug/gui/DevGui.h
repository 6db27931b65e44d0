#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace lorimel {

/// A control of a tool window, as the last frame drew it.
struct DevControl {
    std::string name;
    /// What it shows, where that is more than its name.
    std::string text;
    /// In screen pixels; nothing while it is scrolled out of sight.
    std::optional<Vec2> point;
};

/// Runs Dear ImGui over the game, for every open `ToolWindow`. It reads the engine's `Input` and draws into whatever
/// the engine draws into, so a script can work a tool and take its picture. It costs nothing until a window opens.
class DevGui {
public:
    static void Install();

    /// Lets scripts find the Dear ImGui item that was just drawn.
    static void Name(std::string name, std::string text = {});
    /// The same for a point in Dear ImGui's coordinates.
    static void NamePoint(std::string name, Vec2 point);
    /// A Dear ImGui button, named by its label.
    static bool Button(const std::string& label, Vec2 size = {0, 0});

    static const std::vector<DevControl>& Controls();
    /// Scrolls the control of that name into sight during the next frame.
    static void Reveal(std::string name);
};

} // namespace lorimel
