/*
 * Lets a bot play random boards full of obstacles until each is won or lost, which brings out
 * mixes of pieces that would stall the game. RandomLevel turns a seeded Rng into the text of a
 * level, Start builds it, and RunUntil calls the bot's step until the mode is a win or a loss or
 * the patience runs out. One Rng serves the boards of a test in turn, so a seed repeats the same
 * boards only as long as RandomLevel draws the same numbers in the same order.
 */
#include "engine/core/Random.h"
#include "match/session/bot/Bot.h"
#include "support/BoardTest.h"

#include <fmt/ranges.h>

namespace lorimel {
namespace {

constexpr int kSide = 9;
constexpr int kBoardsPerTest = 3;
constexpr float kPatienceSeconds = 600;

// Words of the board notation, each for one cell. They are joined with spaces later, so a word
// must not contain one.
const std::vector<std::string> kSmallPieces{"box",
                                            "box3",
                                            "colorbox2R",
                                            "ironbox",
                                            "sandwich2",
                                            "bulb",
                                            "melon",
                                            "egg",
                                            "egg1G",
                                            "shell",
                                            "shell^",
                                            "honeypot",
                                            "honey",
                                            "slime",
                                            "pile",
                                            "chameleon",
                                            "chameleon(ActiveRandomDiscolor=R*2/B*1)",
                                            "glass3",
                                            "bubble",
                                            "octopus",
                                            "frost2",
                                            "frost+@",
                                            "cage",
                                            "cage+box",
                                            "cage+>",
                                            "cage+egg",
                                            "cage+wall1",
                                            "ice",
                                            "ice+^",
                                            "lock2R",
                                            "toaster",
                                            "hydrant6B",
                                            "hydrant8R^",
                                            "wall1",
                                            "wall2",
                                            "pillar",
                                            "teleport(target=4:0)",
                                            "stone",
                                            "horse",
                                            "balloon3",
                                            "colorballoonG",
                                            "boat",
                                            "collector",
                                            ">",
                                            "^",
                                            "@",
                                            "%R",
                                            "cross",
                                            "colorcrossB",
                                            "smallbombG",
                                            "orb",
                                            "colororbR",
                                            "?"};
// Each covers two by two cells: the word stands in the upper left one and "=" in the other three.
const std::vector<std::string> kBigPieces{"cans", "soda", "bookrack3G", "sheep", "lighthouse"};

/// Plain chips at the top, to keep the moves coming; below them, every other cell is something else.
std::string RandomLevel(Rng& rng)
{
    const auto pick = [&](const std::vector<std::string>& pieces) {
        // Range leaves out its upper bound, so the size can be passed as it is; the list must not
        // be empty.
        return pieces[rng.Range(0, static_cast<int>(pieces.size()))];
    };
    std::vector<std::vector<std::string>> rows(kSide, std::vector<std::string>(kSide, "."));
    // Rows count from the top here, so the first two stay plain. Below them a cell changes when a
    // draw from 0 and 1 gives 0.
    for (int y = 2; y < kSide; ++y) {
        for (std::string& cell : rows[y])
            cell = rng.Range(0, 2) == 0 ? pick(kSmallPieces) : cell;
    }
    // The upper left corner is in column 0 to 2 or 5 to 7, and its row is 3 to 7, so column + 1
    // and row + 1 stay within 8 and the two pieces never overlap. They are written last, over
    // whatever small pieces were there.
    for (const int x : {rng.Range(0, 3), rng.Range(5, 8)}) {
        const int y = rng.Range(3, kSide - 1);
        rows[y][x] = pick(kBigPieces);
        rows[y][x + 1] = rows[y + 1][x] = rows[y + 1][x + 1] = "=";
    }

    std::string level =
        "moves 20; colors 3; refill 0 0 0 0 0 0 0 0 0; pool bulb*1 egg*1 shell(open=1,closed=1)*1 box*1 chameleon*1; "
        "goal R 70, bubble 4; mix " +
        pick({"egg", "shell", "honeypot", "chameleon", "pile", "melon"}) + "*1";
    for (const std::vector<std::string>& row : rows)
        level += fmt::format("; {}", fmt::join(row, " "));
    return level;
}

class MixedBoards : public BoardTest, public testing::WithParamInterface<int> {};

TEST_P(MixedBoards, ArePlayedToTheirEnd)
{
    Rng rng{static_cast<std::uint64_t>(GetParam())};
    for (int i = 0; i < kBoardsPerTest; ++i) {
        const std::string level = RandomLevel(rng);
        SCOPED_TRACE(level);
        Start(level, GetParam());

        Bot bot;
        // Runs again and again under RunUntil. With nothing to choose, the handle is null and no
        // tap is made, but the mode is still tested.
        const auto playOn = [&] {
            if (const Handle<Slot> cell = bot.WatchBoard() ? bot.ChooseCell() : nullptr)
                Tap(cell->position);
            return Rule().GetMode() == PlayingMode::YouWin || Rule().GetMode() == PlayingMode::YouLose;
        };
        ASSERT_TRUE(RunUntil(playOn, kPatienceSeconds))
            << "stalled in " << EnumName(Rule().GetMode()) << ": " << Board();
        EXPECT_GT(Rule().UsedMoves, 0);
    }
}

// Range leaves out 9: seeds 1 to 8 with three boards each make 24 boards.
INSTANTIATE_TEST_SUITE_P(Seed, MixedBoards, testing::Range(1, 9));

} // namespace
} // namespace lorimel
