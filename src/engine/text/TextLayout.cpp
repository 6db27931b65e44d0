/*
 * Breaks shaped glyphs into lines, shrinks them until they fit and places them in a box. The
 * constructor repeats Flow, which finds the line starts and measures the lines from the top down,
 * until the result fits with its words whole or the smallest size is reached. Line positions are
 * relative to the text's top, with y growing upwards, until Align moves them into the box, so
 * Align must run once and last. The caret queries walk the finished lines.
 */
#include "engine/text/TextLayout.h"

namespace lorimel {

namespace {

/// So that a box made to measure is never found too small by a rounding error.
constexpr float kSlack = 0.01f;

/// Chinese, Japanese and Korean start here; their lines may break between any two characters.
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverFirstOnLine = U"、。，．！？）」』ー";

// Blanks stay at the end of the line they follow. After a hyphen or slash the next character must
// come after the digit 9, so "10/20" and "-5" stay whole while "and/or" may break.
bool MayBreakBetween(const ShapedText::Glyph& before, const ShapedText::Glyph& after)
{
    if (after.IsBlank() || kNeverFirstOnLine.find(after.character) != std::u32string_view::npos)
        return false;
    // A path breaks after its slashes, so that a long one is read whole rather than cut anywhere.
    const bool joins = before.character == U'-' || before.character == U'/';
    return before.IsBlank() || (joins && after.character > U'9') ||
           std::max(before.character, after.character) >= kFirstIdeograph;
}

} // namespace

// Each try replaces the lines of the one before, and the last is kept even if it doesn't fit. From
// 30 with a minimum of 27.5 the tries are 30, 29, 28 and 27.5.
TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, Rect box) : text_(text), style_(style), box_(box)
{
    // Whole steps, so that shrunken labels share their glyphs.
    for (float size = style.fontSize; !(Flow(size) && Fits()) && size > style.minFontSize;)
        size = std::max(size - 1, style.minFontSize);
    Align();
}

bool TextLayout::Flow(float fontSize)
{
    fontSize_ = fontSize;
    size_ = {};
    lines_.clear();

    const auto& glyphs = text_.glyphs;
    const bool wraps = style_.wrap && box_.width > 0;
    bool wordsWhole = true;
    std::vector<std::size_t> starts{0};
    std::size_t lastBreak = 0;
    float x = 0;
    for (std::size_t i = 0; i < glyphs.size();) {
        const std::size_t first = starts.back();
        if (i > first && MayBreakBetween(glyphs[i - 1], glyphs[i]))
            lastBreak = i;
        x += glyphs[i].advance * fontSize;
        // Blanks may hang over the edge, and a line's first glyph is never pushed off it, so the
        // loop moves on even in a tiny box.
        const bool overflows = wraps && i > first && !glyphs[i].IsBlank() && x > box_.width + kSlack;
        if (overflows) {
            // A break at or before `first` belongs to an earlier line. Without a newer one the
            // word is cut here, and the constructor tries a smaller size.
            wordsWhole &= lastBreak > first;
            i = lastBreak > first ? lastBreak : i;
        } else if (!glyphs[i++].EndsLine()) {
            continue;
        }
        // A text that ends in a line break gets one more start here, and so an empty last line.
        starts.push_back(i);
        x = 0;
    }
    if (wraps)
        KeepLastWordsCompany(starts);
    for (std::size_t line = 0; line < starts.size(); ++line)
        AddLine(starts[line], line + 1 < starts.size() ? starts[line + 1] : glyphs.size());
    return wordsWhole;
}

void TextLayout::KeepLastWordsCompany(std::vector<std::size_t>& starts) const
{
    const auto& glyphs = text_.glyphs;
    const auto breaksIn = [&](std::size_t first, std::size_t end) {
        std::vector<std::size_t> breaks;
        for (std::size_t i = first + 1; i < end; ++i) {
            if (MayBreakBetween(glyphs[i - 1], glyphs[i]))
                breaks.push_back(i);
        }
        return breaks;
    };
    const auto widthOf = [&](std::size_t first, std::size_t end) {
        float x = 0;
        float width = 0;
        for (std::size_t i = first; i < end; ++i) {
            x += glyphs[i].advance * fontSize_;
            width = glyphs[i].IsBlank() ? width : x;
        }
        return width;
    };

    for (std::size_t line = 1; line < starts.size(); ++line) {
        const std::size_t first = starts[line];
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : glyphs.size();
        const bool endsParagraph = end == glyphs.size() || glyphs[end - 1].EndsLine();
        const bool wrapped = !glyphs[first - 1].EndsLine();
        if (!endsParagraph || !wrapped || widthOf(first, end) == 0 || !breaksIn(first, end).empty())
            continue;
        // A word alone at a paragraph's end takes the one before along, if that leaves two or more behind.
        const std::vector<std::size_t> before = breaksIn(starts[line - 1], first);
        // For example, "one two three / four" becomes "one two / three four".
        if (before.size() >= 2 && widthOf(before.back(), end) <= box_.width + kSlack)
            starts[line] = before.back();
    }
}

void TextLayout::AddLine(std::size_t first, std::size_t end)
{
    // A line without glyphs takes the text's size, so that it still has a height.
    Line line{first, end, 0, first == end ? fontSize_ : 0};
    float x = 0;
    for (std::size_t i = first; i < end; ++i) {
        const ShapedText::Glyph& glyph = text_.glyphs[i];
        x += glyph.advance * fontSize_;
        line.width = glyph.IsBlank() ? line.width : x;
        line.fontSize = std::max(line.fontSize, text_.ScaleOf(glyph) * fontSize_);
    }
    const float height = line.fontSize * kLineHeight;
    size_.y += lines_.empty() ? 0 : height * (style_.lineSpacing - 1);
    // At size 30 and spacing 1, the first two baselines lie at -28.8 and -64.8.
    line.origin.y = -size_.y - line.fontSize * kAscent;
    size_ = {std::max(size_.x, line.width), size_.y + height};
    lines_.push_back(line);
}

bool TextLayout::Fits() const
{
    // The air above the first line and below the last may stick out.
    const float inkHeight = size_.y - fontSize_ * (kLineHeight - 1);
    // A single line of size 30 is 36 high but counts as 30 here.
    return (box_.width <= 0 || size_.x <= box_.width + kSlack) &&
           (box_.height <= 0 || inkHeight <= box_.height + kSlack);
}

void TextLayout::Align()
{
    const Vec2 point = PointOf(style_.alignment);
    // The height of the text's upper edge: a text 36 high, centred in a box 100 high, has it at 68
    // above the box's bottom.
    const float top = box_.y + size_.y + (box_.height - size_.y) * point.y;
    for (Line& line : lines_)
        line.origin += Vec2{box_.x + (box_.width - line.width) * point.x, top};
}

std::size_t TextLayout::OffsetOf(std::size_t glyph) const
{
    return glyph < text_.glyphs.size() ? text_.glyphs[glyph].offset : text_.byteCount;
}

Rect TextLayout::CaretAt(std::size_t offset) const
{
    // The last line is left out of the search and is the answer when no other matches. An offset
    // where a line ends belongs to the next one.
    const Line& line =
        *std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& l) { return offset < OffsetOf(l.end); });
    float x = line.origin.x;
    for (std::size_t i = line.first; i < line.end && OffsetOf(i) < offset; ++i)
        x += text_.glyphs[i].advance * fontSize_;
    return {x, line.origin.y - line.fontSize * (kLineHeight - kAscent), 0, line.fontSize * kLineHeight};
}

std::size_t TextLayout::OffsetNear(Vec2 point) const
{
    const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& l) {
        return point.y >= l.origin.y - l.fontSize * (kLineHeight - kAscent);
    });
    // The offset after a line's last glyph belongs to the next line.
    const std::size_t last = &line == &lines_.back() ? line.end : line.end - 1;
    std::size_t i = line.first;
    // Past the middle of a glyph the point counts as behind it: with an advance of 10, 4 stays
    // before and 6 goes after.
    for (float x = line.origin.x; i < last && x + text_.glyphs[i].advance * fontSize_ / 2 < point.x; ++i)
        x += text_.glyphs[i].advance * fontSize_;
    return OffsetOf(i);
}

} // namespace lorimel
