/*
 * Checks which cell the bot taps on small boards, and how whole attempts end when the test itself
 * taps nothing. A position is {column, row}, and the last row of a board's text is row 0: in the
 * boat case the two yellows below the boat are {2, 1} and {2, 0}. Each board is started before the
 * bot is asked.
 */
#include "support/BoardTest.h"

#include "match/board/source/LevelSource.h"
#include "match/session/bot/Bot.h"
#include "match/session/bot/MovesConfig.h"

namespace lorimel {
namespace {

using BotTest = BoardTest;

TEST_F(BotTest, PlaysForTheGoalsAndPutsPowerUpsBesideBombs)
{
    struct Case {
        const char* board;
        std::vector<int2> best;
    };
    const Case cases[] = {
        {"goal B 9; G G G G B B", {{4, 0}, {5, 0}}},
        {"goal balloon 1; G G G Y B B balloon", {{4, 0}, {5, 0}}},
        {"goal boat 1; G G boat; B B Y; P O Y", {{2, 0}, {2, 1}}},
        // Above or below a bomb is better than beside one, and that better than near one.
        {"> R R R R R; G B G @ G B", {{3, 1}}},
        {"R R R R R >", {{4, 0}}},
        {"R R R R R G >", {{4, 0}}},
    };
    for (const Case& each : cases) {
        Start(each.board);
        // Dereferenced at once, so each board in the table has to offer a move.
        const int2 chosen = Bot{}.ChooseCell()->position;
        EXPECT_NE(std::ranges::find(each.best, chosen), each.best.end()) << each.board << ": " << chosen.ToString();
    }
}

TEST_F(BotTest, KeepsToTheCellsThatItIsAllowed)
{
    Start("R R R R G G B");
    EXPECT_EQ(Bot{}.ChooseCell([](const Slot& slot) { return slot.X() >= 5; }), Cell(5, 0));
    // Column 6 holds a lone blue, which is no move, so nothing is chosen.
    EXPECT_FALSE(Bot{}.ChooseCell([](const Slot& slot) { return slot.X() == 6; }));
}

TEST_F(BotTest, AnAttemptThatNeverEndsIsAStall)
{
    Start("R R G G");
    // Lives to the end of the test, so the claim outlasts PlayOut.
    const SlotClaim forgotten{Cell(0, 0)};
    EXPECT_EQ(Match().PlayOut().outcome, Playthrough::Outcome::Stalled);
}

TEST_F(BotTest, TheSimulatorPlaysALevelInASceneWithoutAnEditor)
{
    MovesConfig::Instance().isSimulator = true;
    MovesConfig::Instance().simType = MovesConfig::kBestMove;
    Match().Start(LevelSource::Parse("colors 2; goal R 12; . . . .; . . . .; . . . ."), 1);
    EXPECT_TRUE(RunUntilMode(PlayingMode::YouWin));
}

} // namespace
} // namespace lorimel
