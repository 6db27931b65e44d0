#pragma once

#include <span>
#include <string_view>
#include <variant>

namespace lorimel {

/// The game's page in the debug console: cheats, and the numbers that some of them take. The numbers are never saved.
class DebugOptions {
public:
    /// A line of the page: a button or a number field.
    struct Entry {
        using Action = void (*)();
        using Number = int DebugOptions::*;

        std::string_view category;
        std::string_view displayName;
        std::variant<Action, Number> target;
    };

    static DebugOptions& Current();

    /// In the page's order, in which each category's entries stand together.
    static std::span<const Entry> Entries();

    int AntiLevel = 0;
    int ResetRoomLevel = 0;
    int Resetday = 0;
    int DialogId = 1;

    /// Shown, and read by nothing.
    int FinishRoomLevel = 0;
    int GotoRoomLevel = 0;
};

} // namespace lorimel
