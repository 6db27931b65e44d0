#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

/// A stretch of text with one look, or a single inline picture.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    /// Relative to the size of the whole text.
    float scale = 1;
    bool bold = false;
    /// The name of the picture, or empty.
    std::string sprite;
};

using StyledText = std::vector<TextSpan>;

/// Reads <b>, <color=#RRGGBB>, <size=40>, <size=150%> with their closing tags, <sprite=name> and <br>. Anything
/// else in angle brackets is ordinary text.
StyledText ParseMarkup(std::string_view markup, float fontSize);

} // namespace lorimel
