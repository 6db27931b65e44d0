#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Describe.h"

namespace lorimel {

enum class FontWeight { Medium, Bold, ExtraBold, Black };
LORIMEL_ENUM(FontWeight, Medium, Bold, ExtraBold, Black)

/// Where something goes inside a larger box.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
LORIMEL_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// From (0, 0) for the bottom left to (1, 1) for the top right.
inline Vec2 PointOf(Alignment alignment)
{
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

/// How a text is set into its box. A box without width or height sets no limit in that direction.
struct TextStyle {
    float fontSize = 30;
    /// Below `fontSize`, the text shrinks as far as this to fit.
    float minFontSize = 30;
    float lineSpacing = 1;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
};

} // namespace lorimel
