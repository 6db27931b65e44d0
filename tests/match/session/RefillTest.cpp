/*
 * Plays small boards written as text and checks what comes into the gaps: which piece a column
 * gets, how many boats the limit lets through, and when a falling piece may be seen. Rows are
 * written from the top down but cells count from the bottom left, so {0, 0} is the first piece of
 * the last row. The last test checks the cap's arithmetic without a board.
 */
#include "support/BoardTest.h"

#include "engine/render/Renderer.h"
#include "match/board/Project.h"
#include "match/board/level/LevelDesign.h"
#include "match/session/refill/ExtensionCap.h"

namespace lorimel {
namespace {

using RefillTest = BoardTest;

TEST_F(RefillTest, ColumnsFillFromTheTopWithWaitingPiecesFirst)
{
    // In the fourth case the three R of column 0 go, and the waiting pieces enter from the lowest
    // line up: B lands at the bottom, P above it, then a drawn Y. A column with - in its refill
    // stays empty, shown as _.
    ExpectCases({
        {"mix .*0 Y*1; refill 0 0 0; G B B; R R G", {{0, 0}}, "Y Y B; G B G"},
        {"mix .*0 Y*1; mix .*0 P*1; refill 0 - 1; R R R; G G B", {{0, 1}}, "Y _ P; G G B"},
        {"mix .*0 Y*1; refill 0 0; R G; - G; R B; R B", {{0, 0}}, "Y G; - G; Y B; R B"},
        {"mix .*0 Y*1; refill 0 0; drop; P -; B -; board; R G; R G; R B", {{0, 0}}, "Y G; P G; B B"},
        // What did not fit waits for the next gap.
        {"mix .*0 Y*1; refill 0 0; drop; P -; B -; B -; board; R G; R G", {{0, 0}, {0, 0}}, "Y G; P G"},
    });
}

TEST_F(RefillTest, TheSpecialPieceKeepsToItsRangeAndItsBudget)
{
    const auto boats = [] {
        return ILiveContent::Count<IChip>([](const auto& chip) { return chip->Owner().Name() == "IngredientChip"; });
    };
    const auto boatsAfterClearing = [&](const std::string& rules) {
        // The rocket clears the top row, so four pieces come in, enough to cross either bound.
        Start(rules + "; refill 0 0 0 0; rockets 100; > R G B; G G B Y");
        Play({0, 1});
        return boats();
    };
    EXPECT_EQ(boatsAfterClearing("mix .*1000 boat*1; limit amount=9 min=3 max=4"), 3);
    EXPECT_EQ(boatsAfterClearing("mix .*1 boat*1000; limit amount=9 min=1 max=2"), 2);
    // The minimum asks for 2, but the amount of 1 wins.
    EXPECT_EQ(boatsAfterClearing("mix .*1 boat*1000; limit amount=1 min=2 max=3"), 1);
    EXPECT_EQ(LevelDesign::Selected().generatorExtension.amount, 0);
}

TEST_F(RefillTest, NewPiecesAreDrawnOnlyOnceTheyAreWithinTheBoardsFrame)
{
    // Taps that empty a whole column, half of one and a cell of the top row, and a rocket's line across the board.
    const std::pair<const char*, int2> kCases[] = {
        {"refill 0 0 0; R G B; R G B; R B G", {0, 0}},
        {"refill 0 0 0; G G B; R R B; B G G", {1, 1}},
        {"refill 0 0 0; R R B; G B G; B G R", {0, 2}},
        {"refill 0 0 0 0; R G B Y; G B Y R; >R B G B", {0, 0}},
    };
    for (const auto& [board, tap] : kCases) {
        SCOPED_TRACE(board);
        Start(board);
        const float top = static_cast<float>(Session().ActiveArea().Up());
        int hidden = 0;
        Tap(tap);
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            for (const Handle<IChip>& chip : ILiveContent::GetAll<IChip>()) {
                if (!chip->slot)
                    continue;
                // How far above the centre of its column's top cell it is.
                const float rise = chip->Owner().LocalPosition().y -
                                   Project::slot_offset * (top - static_cast<float>(chip->slot->Y()));
                const bool drawn = std::ranges::any_of(chip->Owner().GetComponentsInChildren<Renderer>(),
                                                       [](const Handle<Renderer>& each) { return each->Enabled(); });
                hidden += drawn ? 0 : 1;
                // Half a cell above the top row's centre is the row's upper edge. With top at 2, a
                // chip of row 0 may be drawn 2.4 cells up, but not 2.6.
                EXPECT_FALSE(drawn && rise > 0.5f * Project::slot_offset)
                    << "a chip is drawn above the frame, " << rise << " above the top row, in frame " << frame;
            }
        }
        // Without this, the check above would also pass if chips were simply never hidden.
        EXPECT_GT(hidden, 0) << "no new piece came from above";
        for (const Handle<IChip>& chip : ILiveContent::GetAll<IChip>())
            EXPECT_TRUE(chip->Owner().GetComponentsInChildren<Renderer>().front()->Enabled()) << "left hidden";
    }
}

TEST(ExtensionCapTest, NeverCorrectsBeyondTheBudget)
{
    struct Case {
        int amount, drawn, onBoard;
        ExtensionCap::Correction correction;
    };
    // With bounds of 3 and 5, 3 drawn and 4 on the board make 7, so 2 are taken back. With 1 drawn
    // of an amount of 2, the board lacks 2 but only 1 may be added.
    const Case cases[] = {
        {100, 1, 3, {0, 0}}, {100, 3, 4, {2, 0}}, {100, 0, 0, {0, 3}},
        {2, 1, 0, {0, 1}},   {0, 0, 0, {0, 0}},   {1, 3, 1, {2, 0}},
    };
    for (const Case& each : cases) {
        const ExtensionCap cap{{.elementId = 7, .amount = each.amount, .max = 5, .min = 3}};
        EXPECT_EQ(cap.Correct(each.drawn, each.onBoard), each.correction) << &each - cases;
    }
}

} // namespace
} // namespace lorimel
