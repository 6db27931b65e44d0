#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>

namespace lorimel {

/// Sets the characters upright on a circle around the origin, evenly spaced, clockwise.
struct TextArc {
    float radius = 0;
    /// Of the first character, anticlockwise from the top.
    float startDegrees = 0;
    float totalDegrees = 0;

    bool operator==(const TextArc&) const = default;
};

/// How laid-out text is painted. Lengths are in the text's own units.
struct TextLook {
    Color color;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow{};
    Color shadowColor;
    std::optional<TextArc> arc;
    /// Moves the whole text.
    Vec2 scroll{};
    /// Glyphs whose middle lies outside are left out.
    std::optional<Rect> window;
};

} // namespace lorimel
