#pragma once

#include "engine/text/ShapedText.h"

namespace lorimel {

/// A shaped text broken into lines, shrunk if need be, and aligned in a box. It needs no graphics device, and
/// refers to its text, which must outlive it.
class TextLayout {
public:
    /// A line's height and the part of it above the baseline, in ems. Capitals come out centred.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.96f;

    struct Line {
        /// Its glyphs, with any blanks and the line break at its end.
        std::size_t first = 0;
        std::size_t end = 0;
        /// Without the blanks at its end.
        float width = 0;
        /// The size of its largest glyph.
        float fontSize = 0;
        /// The start of its baseline.
        Vec2 origin{};
    };

    TextLayout(const ShapedText& text, const TextStyle& style, Rect box);

    float FontSize() const { return fontSize_; }
    Vec2 Size() const { return size_; }

    /// At least one, even for an empty text.
    const std::vector<Line>& Lines() const { return lines_; }

    /// The caret before the character at that byte: a rectangle without width, as high as its line.
    Rect CaretAt(std::size_t offset) const;
    std::size_t OffsetNear(Vec2 point) const;

private:
    /// False when a word had to be split.
    bool Flow(float fontSize);
    /// Moves the first glyph of a line back where its paragraph would otherwise end in a single word.
    void KeepLastWordsCompany(std::vector<std::size_t>& starts) const;
    bool Fits() const;
    void AddLine(std::size_t first, std::size_t end);
    void Align();
    std::size_t OffsetOf(std::size_t glyph) const;

    const ShapedText& text_;
    TextStyle style_;
    Rect box_;
    float fontSize_ = 0;
    Vec2 size_{};
    std::vector<Line> lines_;
};

} // namespace lorimel
