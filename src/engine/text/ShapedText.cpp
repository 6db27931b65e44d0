/*
 * Shapes styled spans into one row of glyphs measured in ems. The constructor takes the spans in
 * order, adding one fontless glyph for a picture and handing text to ShapeSpan, which cuts it into
 * runs of one font. The running byte count turns offsets within a run into offsets through the
 * whole text.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/Utf8.h"

namespace lorimel {

ShapedText::ShapedText(StyledText text, FontWeight weight, const SpriteAspect& spriteAspect) : spans(std::move(text))
{
    for (std::size_t index = 0; index < spans.size(); ++index) {
        const TextSpan& span = spans[index];
        if (!span.sprite.empty() && spriteAspect) {
            Glyph& picture = glyphs.emplace_back();
            picture.offset = byteCount;
            picture.advance = spriteAspect(span.sprite) * kSpriteHeight * span.scale;
            picture.span = index;
        } else if (!span.text.empty()) {
            ShapeSpan(index, Font::Get(span.bold ? FontWeight::Black : weight));
        }
    }
}

void ShapedText::ShapeSpan(std::size_t index, const Font& font)
{
    const TextSpan& span = spans[index];
    for (std::string_view rest = span.text; !rest.empty();) {
        const Font& runFont = font.For(utf8::At(rest, 0));
        std::size_t end = utf8::Next(rest, 0);
        while (end < rest.size() && &font.For(utf8::At(rest, end)) == &runFont)
            end = utf8::Next(rest, end);

        for (const Font::Glyph& shaped : runFont.Shape(rest.substr(0, end))) {
            // The character is looked up with the run's own offset, before byteCount is added to
            // it.
            Glyph& glyph = glyphs.emplace_back(Glyph{shaped, &runFont, utf8::At(rest, shaped.offset), index});
            // Line breaks and other control characters, except the tab, get no width.
            const bool takesRoom = glyph.character >= U' ' || glyph.character == U'\t';
            glyph.offset += byteCount;
            glyph.advance *= takesRoom ? span.scale : 0;
            glyph.shift *= span.scale;
        }
        byteCount += end;
        rest.remove_prefix(end);
    }
}

} // namespace lorimel
