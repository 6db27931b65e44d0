#pragma once

#include "engine/text/Font.h"
#include "engine/text/StyledText.h"

#include <functional>

namespace lorimel {

/// A text turned into one endless line of glyphs, ready to be broken into lines at any size.
struct ShapedText {
    /// Lengths are in ems of the whole text; the offset counts through the texts of all spans.
    struct Glyph : Font::Glyph {
        /// Null for an inline picture.
        const Font* font = nullptr;
        char32_t character = 0;
        std::size_t span = 0;

        bool EndsLine() const { return character == U'\n'; }
        bool IsBlank() const { return font && character <= U' '; }
    };

    /// The height of an inline picture, in ems.
    static constexpr float kSpriteHeight = 1.15f;

    /// Gives the width of a named picture over its height.
    using SpriteAspect = std::function<float(const std::string& name)>;

    ShapedText(StyledText text, FontWeight weight, const SpriteAspect& spriteAspect = {});

    float ScaleOf(const Glyph& glyph) const { return spans[glyph.span].scale; }

    StyledText spans;
    std::vector<Glyph> glyphs;
    std::size_t byteCount = 0;

private:
    void ShapeSpan(std::size_t index, const Font& font);
};

} // namespace lorimel
