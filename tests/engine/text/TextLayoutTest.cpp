/*
 * Checks how text is shaped, broken into lines, shrunk to fit and read from markup, with no scene
 * or drawing. Boxes are sized by measuring sample texts in the same font, so the expected breaks
 * do not rest on pixel numbers. Broken and the markup test turn their results into plain strings
 * that can be compared at a glance.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

// Equal sizes leave no room to shrink, so a text that is too wide has to break.
constexpr TextStyle kFixed{.fontSize = 20, .minFontSize = 20};

float WidthOf(const std::string& text)
{
    const ShapedText shaped{{{text}}, FontWeight::ExtraBold};
    return TextLayout{shaped, kFixed, {}}.Size().x;
}

/// The text with a bar between its lines.
std::string Broken(const std::string& text, float width)
{
    const ShapedText shaped{{{text}}, FontWeight::ExtraBold};
    const TextLayout layout{shaped, kFixed, {0, 0, width, 0}};
    std::string broken = text;
    // Goes from the last line back, so that each insertion leaves the offsets of earlier lines
    // valid, and stops before the first line. After a final newline the last line has no glyph,
    // and its bar goes to the end of the text. The layout must hold at least one line.
    for (auto line = layout.Lines().rbegin(); line + 1 != layout.Lines().rend(); ++line)
        broken.insert(line->first < shaped.glyphs.size() ? shaped.glyphs[line->first].offset : text.size(), "|");
    return broken;
}

TEST(TextLayout, BreaksLinesWhereAReaderWould)
{
    // Lines are evened out where the room allows: "one two three" would fit, yet "three" moves
    // down to join "four". Spaces at a break stay on the upper line and do not count against its
    // width, a fraction such as 1/20 stays whole, and only a word wider than the room is split
    // between letters.
    const std::array<std::string, 3> kCases[] = {
        // text, as wide as, broken
        {"tide is out", "tide is out", "tide is out"},
        {"tide is   out", "tide is", "tide is   |out"},
        {"one\n\ntwo\n", "one two", "one\n|\n|two\n|"},
        {"well-kept", "well-ke", "well-|kept"},
        {"/data/lorimel/server.db", "/data/lorimel/ser", "/data/|lorimel/server.db"},
        {"page 1/20", "page 1/2", "page |1/20"},
        {"mmmmm", "mmi", "mm|mm|m"},
        {"港の家。猫", "港の家", "港の|家。猫"},
        {"one two three four", "one two three", "one two |three four"},
        {"one two three four\nfive", "one two three", "one two |three four\n|five"},
        {"a bb cccccc dddddd", "a bb cccccc", "a bb cccccc |dddddd"},
        {"a\xFF\xC3", "a wide box", "a\xFF\xC3"},
        {"", "a", ""},
    };
    for (const auto& [text, room, broken] : kCases)
        EXPECT_EQ(Broken(text, WidthOf(room)), broken);
}

TEST(TextLayout, ShrinksJustEnoughAndRatherThanSplitAWord)
{
    const ShapedText word{{{"Continue"}}, FontWeight::ExtraBold};
    const TextStyle style{.fontSize = 40, .minFontSize = 10};
    // The width was measured at size 20, so from 40 the word must shrink to exactly half rather
    // than break over the free height.
    EXPECT_EQ(TextLayout(word, style, {0, 0, WidthOf("Continue"), 500}).FontSize(), 20);
    EXPECT_EQ(TextLayout(word, style, {0, 0, 500, 30}).FontSize(), 30);
    // Nothing fits here, so the size stops at the minimum.
    EXPECT_EQ(TextLayout(word, style, {0, 0, 5, 5}).FontSize(), 10);
}

TEST(TextLayout, OnlyMissingCharactersComeFromTheFallbackFont)
{
    const ShapedText text{{{"a们a"}}, FontWeight::ExtraBold};
    EXPECT_EQ(text.glyphs.at(2).font, &Font::Get(FontWeight::ExtraBold));
    EXPECT_NE(text.glyphs.at(1).font, text.glyphs.at(2).font);
    // Glyph 0 stands for a missing character in a font, so the fallback must really have this one.
    EXPECT_NE(text.glyphs.at(1).id, 0u);
}

TEST(Markup, TagsNestAndWhatIsNoTagStaysText)
{
    const std::pair<std::string, std::string> kCases[] = {
        {"a<b>b</b>c", "a*bc"},
        {"<color=#F00>a<color=#00F>b</color>c</color>d", "#FF0000FFa#0000FFFFb#FF0000FFcd"},
        {"<size=40>a</size><size=300%>b", "2a3b"},
        {"<sprite=\"coin\">5<br>", "[coin]5\n"},
        {"1 < 2 <i> <color=nope> <size=-3> <b", "1 < 2 <i> <color=nope> <size=-3> <b"},
        {"</color></size>a", "a"},
    };
    for (const auto& [markup, expected] : kCases) {
        std::string seen;
        // The base size is 20, so a size of 40 gives a scale of 2. Each span is written as a star
        // if bold, its colour, its scale if not 1, then its text or its sprite in brackets.
        for (const TextSpan& span : ParseMarkup(markup, 20)) {
            seen += (span.bold ? "*" : "") + (span.color ? span.color->ToHex() : "");
            seen += span.scale == 1 ? "" : std::to_string(RoundToInt(span.scale));
            seen += span.sprite.empty() ? span.text : "[" + span.sprite + "]";
        }
        EXPECT_EQ(seen, expected);
    }
}

} // namespace
} // namespace lorimel
