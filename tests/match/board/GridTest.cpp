/*
 * Checks the value types and small functions the board is calculated with: sides, coordinates,
 * ranges, areas, colours, element ids and a shuffle. They need no scene and share no state, so
 * each case stands alone.
 */
#include "match/board/ItemColor.h"
#include "match/board/generation/ElementId.h"
#include "match/board/grid/area.h"
#include "match/board/kit/Chance.h"
#include "match/board/kit/FloatRange.h"
#include "match/board/kit/FormatError.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

TEST(Grid, SidesStepTurnAndMirror)
{
    // Listed in the order of Side's numeric values, counterclockwise from the right in steps of 45
    // degrees, because the value serves as the index.
    const int2 steps[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const Side side : kAllSides) {
        EXPECT_EQ(ToInt2(side), steps[static_cast<int>(side)]);
        EXPECT_EQ(int2::one + side + MirrorSide(side), int2::one);
        EXPECT_EQ(int2::zero + Horizontal(side) + Vertical(side), ToInt2(side));
    }
    // Turns wrap in both directions: one back from 0 gives 7, and ten on from 3 gives 13, which is
    // 5 modulo 8.
    EXPECT_EQ(RotateSide(Side::Right, -1), Side::BottomRight);
    EXPECT_EQ(RotateSide(Side::TopLeft, 10), Side::BottomLeft);
    EXPECT_EQ(int2::one + Side::Null, int2::one);
    EXPECT_FALSE(IsStraight(Side::Null));
}

TEST(Grid, CoordinatesAndRangesAreFoundInTextsOfOneFormOnly)
{
    // Surrounding text is skipped and the first pair that fits is taken. Blanks may stand after
    // the comma and nowhere else inside the brackets.
    for (const char* text : {"(3,-2)", "(3, -2)", "\"(3, -2)\"", "(x) (3,\t-2) (4, 4)"})
        EXPECT_EQ(int2::Parse(text), (int2{3, -2})) << text;
    for (const char* text : {"( 3, 2)", "(3 ,2)", "(3, 2 )", "(+3, 2)", "3,2", "(99999999999, 2)", "("})
        EXPECT_THROW(int2::Parse(text), FormatError) << text;
    // The key has to keep the sign of both coordinates, since it is turned back into them.
    EXPECT_EQ(int2::FK(int2{-500, 499}.Key()), (int2{-500, 499}));

    EXPECT_EQ(FloatRange::Parse("x(1.5,2)y").ToString(), "(1.5,2)");
    EXPECT_THROW(FloatRange::Parse("(-1,2)"), FormatError);
}

TEST(Grid, AnAreaHoldsItsEdgesAndListsItsCellsByColumn)
{
    // The second pair is a size: two by two from (1, 1) ends at (2, 2). A size of zero holds no
    // cell, not even its corner.
    const area square{{1, 1}, {2, 2}};
    EXPECT_EQ(square.GetPoints(), (std::vector<int2>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_TRUE(square.IsItIntersect({{2, 2}}));
    EXPECT_FALSE(square.IsItIntersect({{3, 2}}));
    EXPECT_FALSE((area{{}, {0, 0}}.IsItInclude(int2::zero)));
}

TEST(Grid, OnlyRealColoursAndTheWildcardMatch)
{
    using enum ItemColor;
    EXPECT_TRUE(IsMatchWith(Red, Red) && IsMatchWith(Red, Universal) && IsMatchWith(Universal, Universal));
    // Equality is not enough for a match: Unknown does not even match itself.
    EXPECT_FALSE(IsMatchWith(Red, Blue) || IsMatchWith(Unknown, Unknown) || IsMatchWith(Uncolored, Universal));
}

TEST(Grid, ColouredElementIdsComeApartIntoElementAndColour)
{
    using enum ItemColor;
    // A coloured id is the element times 1000 plus the colour, so 21005 is 21 and 5. The id 1000
    // stays whole instead of becoming element 1.
    const struct {
        int id;
        int element;
        ItemColor color;
    } kCases[] = {
        {21000, 21, Red},       {21005, 21, Orange}, // the plain chips
        {21100, 21, Unknown},                        // a colour still to be drawn stays so
        {21102, 21, Universal},                      // and so does the wildcard
        {1000, 1000, Unknown},  {7, 7, Unknown},     // no colour at all
    };
    for (const auto& [id, element, color] : kCases) {
        EXPECT_EQ(ElementOf(id), element) << id;
        EXPECT_EQ(ColorOf(id), color) << id;
    }
    EXPECT_EQ(ColoredElementId(kSimpleChipId, Purple), 21004);
}

TEST(Grid, UnsortLeavesNothingInItsPlace)
{
    // An ordinary shuffle of four leaves nothing in place in 9 of 24 orders, so fifty rounds would
    // almost surely expose one.
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> order = Unsort<int>({0, 1, 2, 3});
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(order[i], i);
    }
}

} // namespace
} // namespace lorimel
