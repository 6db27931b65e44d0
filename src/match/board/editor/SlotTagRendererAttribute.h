#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace lorimel {

struct SlotSettings;

enum class ConsoleColor {
    Black,
    DarkBlue,
    DarkGreen,
    DarkCyan,
    DarkRed,
    DarkMagenta,
    DarkYellow,
    Grey,
    DarkGrey,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Yellow,
    White,
};

/// A one-character mark by which a view of a level's grid shows the cells where a kind of piece plays a part.
/// A module declares those of its pieces when it registers them:
///
///     SlotTagRendererAttribute::Declare({'T', ConsoleColor::Cyan, &Teleport::IsTagVisible});
class SlotTagRendererAttribute {
public:
    using Test = bool (*)(const SlotSettings& slot);

    /// Without a test it applies to no cell.
    SlotTagRendererAttribute(char symbol, ConsoleColor color, Test isTagVisible = nullptr,
                             ConsoleColor background = ConsoleColor::Black, int priority = 0);

    static void Declare(const SlotTagRendererAttribute& tag);
    /// Every declared tag, the highest priority first.
    static const std::vector<SlotTagRendererAttribute>& Extract();
    /// Clear for a value that is none of the sixteen.
    static Color GetColor(ConsoleColor color);

    bool Condition(const SlotSettings& slot) const { return conditionMethod_ && conditionMethod_(slot); }

    char GetSymbol() const { return symbol_; }
    Color GetSymbolColor() const { return color_; }
    Color GetBackgroundColor() const { return background_; }
    int GetPriority() const { return priority_; }

private:
    char symbol_;
    Color color_;
    Color background_;
    int priority_;
    Test conditionMethod_;
};

} // namespace lorimel
