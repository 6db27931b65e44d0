/*
 * Plays short boards to see how chips and falling pieces answer matches, blasts and collectors,
 * and how they count for goals, burst and score. Most tests go through the board text: a board is
 * started, cells are played, and the board, goal or score is read back. The last one calls
 * OncePerMove directly, with chips that it kills itself.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/pieces/chips/IngredientChip.h"
#include "match/pieces/reactions/OncePerMove.h"
#include "match/session/goals/ILevelGoal.h"
#include "support/BoardTest.h"

namespace lorimel {
namespace {

using Chips = BoardTest;

TEST_F(Chips, AnswerMatchesBesideThemAndBlastsOnThem)
{
    ExpectCases({
        // A stone withstands one matched chip, and no blast.
        {"R R stone G G B B", {{0, 0}}, "_ _ stone G G B B"},
        {"R R stone G G B B", {{0, 0}, {3, 0}}, "_ _ _ _ _ B B"},
        {"R R - -; R stone B B", {{0, 0}}, "_ _ - -; _ _ B B"},
        {"> stone B B", {{0, 0}}, "_ _ _ _"},
        // A bomb tapped on its own beside it counts as a matched chip, even when its blast misses the stone.
        {"^ stone R R", {{0, 0}, {2, 0}}, "_ _ _ _"},

        {"R R horse G G", {{0, 0}}, "_ _ horse G G"},
        {"> horse G G", {{0, 0}}, "_ _ _ _"},

        {"R R balloon B B", {{0, 0}}, "_ _ _ B B"},
        {"R R balloon3 B B", {{0, 0}}, "_ _ balloon2 B B"},
        {"R R - -; R balloon3 B B", {{0, 0}}, "_ _ - -; _ balloon B B"},
        {"R R - - -; - - balloon B B", {{0, 1}}, "_ _ - - -; - - balloon B B"},
        // Neither a bomb that is tapped nor the chips that it clears are a match.
        {"R balloon - -; ^ balloon B B", {{0, 0}}, "_ balloon - -; _ balloon B B"},

        {"colorballoonG R R colorballoonR B B", {{1, 0}}, "colorballoonG _ _ _ B B"},
        {"> colorballoonG B B", {{0, 0}}, "_ _ _ _"},

        {"> boat B B", {{0, 0}}, "_ boat _ _"},
        {"boat G B; R R B", {{0, 0}}, "_ _ B; boat G B"},
        {"boat G B; R+collector R B", {{0, 0}}, "_ _ B; collector G B"},
        {"lighthouse = G; = = B; R R B", {{0, 0}}, "_ _ G; lighthouse = B; = = B"},
        {"lighthouse = G; = = B; R R+collector B", {{0, 0}}, "_ _ G; _ _ B; _ collector B"},
    });
}

TEST_F(Chips, CountForTheirGoals)
{
    // The rocket sweeps the bottom row and two pieces leave in each case, so 5 comes down to 3. In
    // the third, balloon2 only loses a layer and is not counted; in the last, the boat in column 0
    // has no collector beneath it.
    const char* const kBoards[] = {
        "goal stone 5; > stone stone B B",
        "goal horse 5; > horse horse B B",
        "goal balloon 5; > balloon balloon2 balloon B B",
        "goal colorballoon 5; > colorballoonR colorballoonG B B",
        "goal boat 5; boat boat boat G; > R+collector G+collector G",
    };
    for (const char* board : kBoards) {
        SCOPED_TRACE(board);
        Start(board);
        Play({0, 0});
        EXPECT_EQ(Session().goals.front()->GetUnfinishedCount(), "3");
    }
}

TEST_F(Chips, AnIngredientKnowsWhetherItsWayIsFree)
{
    // Row 2 is the top. Below the three boats lie an empty cell, another boat and a red chip, and
    // only the red chip blocks the way to the collector.
    Start("boat boat boat B; _ boat R B; _+collector _+collector _+collector G");
    const auto willBeCollected = [](int x) { return Cell(x, 2)->Chip().As<IngredientChip>()->willBeCollected(); };
    EXPECT_TRUE(willBeCollected(0));
    EXPECT_TRUE(willBeCollected(1));
    EXPECT_FALSE(willBeCollected(2));
}

TEST_F(Chips, BurstInTheirColourUnlessTheyMakeAPowerUp)
{
    // The two yellow chips burst and score 1 each. The five red ones are enough for a power-up,
    // which their icon already shows, so they leave no shards and the score stays at 2.
    Start("Y Y R R R R R");
    EXPECT_EQ(Cell(2, 0)->Chip()->IconRenderer->GetSprite()->Name(), "01Red");
    const auto shardsAt = [](int x) {
        return Cell(x, 0)->Owner().Find<ParticleSystem>("SimpleChipPop-FX(Clone)/lizi");
    };

    Play({0, 0});
    EXPECT_EQ(shardsAt(0)->StartColor(), Color::FromBytes(239, 242, 59));
    EXPECT_EQ(Session().GetScore(), 2);

    Play({2, 0});
    EXPECT_FALSE(shardsAt(4));
    EXPECT_EQ(Session().GetScore(), 2);
    RunSeconds(1.3f);
    EXPECT_FALSE(shardsAt(0));
}

TEST_F(Chips, OncePerMoveStillKnowsASourceThatHasDied)
{
    Start("> ^ B B");
    const Handle<ILiveContent> first = Cell(0, 0)->Chip();
    const Handle<ILiveContent> second = Cell(1, 0)->Chip();
    OncePerMove limit;
    EXPECT_TRUE(limit.Admit(first));
    first->Kill();
    second->Kill();
    RunFrames(2);

    // Both sources are dead by now, yet only the one admitted before is refused, so dead handles
    // are not taken for one another. A call without a source counts as a source of its own,
    // admitted once until Reset.
    EXPECT_FALSE(limit.Admit(first));
    EXPECT_TRUE(limit.Admit(second));
    EXPECT_TRUE(limit.Admit());
    EXPECT_FALSE(limit.Admit());
    limit.Reset();
    EXPECT_TRUE(limit.Admit());
}

} // namespace
} // namespace lorimel
