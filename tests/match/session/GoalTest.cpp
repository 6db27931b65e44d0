/*
 * Plays small boards and compares the views of a goal's progress: the goal's own count, the
 * counters on screen and the analytics record. The goal's count is read as soon as a play is over,
 * but a shown counter changes only when a flying icon reaches it, so the tests wait for counters
 * with RunUntil. ShowCounters works on the current session's first goal, so it comes after Start,
 * and before the tap whose icons are to be watched. Tests that look at icons in flight use Tap and
 * then poll.
 */
#include "support/BoardTest.h"

#include "analytics/BIMatchLevel.h"
#include "engine/object/Scene.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventBusManager.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/Content.h"
#include "match/pieces/effects/CollectionEffect.h"
#include "match/session/DogAnimation.h"
#include "match/session/goals/CollectionGoal.h"
#include "match/session/goals/TargetCounter.h"

namespace lorimel {
namespace {

class GoalTest : public BoardTest {
protected:
    static ILevelGoal& Goal(int index = 0) { return *Session().goals.at(index); }

    /// As the goal bar and the fail panel do.
    static ILevelGoal::Counters ShowCounters(Vec3 at)
    {
        // The goal is told of each counter before the forced update, so that they show their
        // starting values at once.
        const ILevelGoal::Counters counters = Goal().GetCurrentCounters(true);
        for (const Handle<TargetCounter>& counter : counters) {
            counter->Owner().SetPosition(at);
            Goal().SubsribeToUpdate(counter);
        }
        Goal().ForceUpdateCounters();
        return counters;
    }
};

TEST_F(GoalTest, EachKindCountsItsOwnPieces)
{
    struct Case {
        const char* board;
        int2 tap;
        const char* unfinished;
    };
    // The unfinished text has one number for each counter, in the goal's order, and it stops at
    // zero: four reds against a goal of 3 leave 0, not -1. In the balloon case with 3, the reds at
    // columns 1 and 2 touch the balloons at 0 and 3 but not the one at 5, so 1 is left.
    const Case cases[] = {
        {"goal R 3, B 2; R R B B", {0, 0}, "1|2"},
        {"goal R 3, B 2; R R R R B B", {0, 0}, "0|2"},
        // The chip that becomes the rocket counts once, like the others.
        {"goal R 9; R R R R R B B", {0, 0}, "4"},
        {"goal R 9; > R G R B B", {0, 0}, "7"},
        {"goal balloon 3; balloon R R balloon G balloon G", {1, 0}, "1"},
        {"goal balloon 1; balloon R R balloon", {1, 0}, "0"},
        {"goal boat 2; boat boat G; R G G; collector+R collector+B Y", {0, 0}, "1"},
        {"goal boat 1; lighthouse = boat; = = G; collector+R collector+R B", {0, 0}, "1"},
        {"goal lighthouse 1; lighthouse = G; = = G; collector+R collector+R B", {0, 0}, "0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.board);
        Start(each.board);
        Play(each.tap);
        EXPECT_EQ(Goal().GetUnfinishedCount(), each.unfinished) << Board();
        // In this table a goal is complete just where its text is a lone 0; 0|2 still waits for
        // the blues.
        EXPECT_EQ(Goal().IsComplete(), each.unfinished == std::string{"0"});
    }
}

TEST_F(GoalTest, TheDogSmilesAtACompletedCounterOfColoursIngredientsAndBubblesOnly)
{
    // Each board's first chip is the red one to tap.
    const std::pair<const char*, bool> cases[] = {
        {"goal R 2; R R B G", true},
        {"goal bubble 1; R+bubble R B G", true},
        {"goal boat 1; boat G; R B; R G; collector+R B", true},
        {"goal balloon 1; R R balloon B", false},
    };
    for (const auto& [board, smiles] : cases) {
        SCOPED_TRACE(board);
        Start(board);
        const Handle<TargetCounter> counter = ShowCounters(kZero).front();
        int smiled = 0;
        // Declared after smiled and so destroyed before it, as the callback holds a reference to
        // that local.
        const auto watch = EventBusManager::Subscribe(EventManagerType::DogAnimationChange, [&](const std::any& mood) {
            smiled += std::any_cast<DogAnimation>(mood) == DogAnimation::smile;
        });
        Play({0, 0});
        EXPECT_TRUE(RunUntil([&] { return counter->IsComplete(); })) << Board();
        // An exact count, so a second smile for the same counter fails as well.
        EXPECT_EQ(smiled, smiles ? 1 : 0);
    }
}

TEST_F(GoalTest, AGoalOfAllTargetsGoesByWhatIsOnTheBoard)
{
    // The goal asks for 1 balloon while the board holds 2. With the flag set, the counter shows 2,
    // and the first balloon burst does not complete the goal.
    Start("goal balloon 1; balloon R R G G balloon");
    Session().goals.front().As<CollectionGoal>()->toDestroyAllTargets = true;
    const Handle<TargetCounter> counter = ShowCounters(kZero).front();
    EXPECT_EQ(counter->Value(), 2);

    Play({1, 0});
    EXPECT_FALSE(Goal().IsComplete());
    Play({3, 0});
    EXPECT_TRUE(Goal().IsComplete());
    EXPECT_TRUE(RunUntil([&] { return counter->IsComplete(); }));
}

TEST_F(GoalTest, AnIngredientCollectedWithTheLastMoveWinsTheLevel)
{
    // The tap uses up the only move while the boat still has to fall from row 3 to the collector
    // in row 0, so a loss must not be declared before it lands.
    Start("moves 1; goal boat 1; boat G; R B; R G; collector+R B");
    Tap({0, 0});
    EXPECT_TRUE(RunUntilMode(PlayingMode::YouWin));
}

TEST_F(GoalTest, AnIngredientThatIsHeldUpAboveItsCollectorDoesNotHoldUpTheLevel)
{
    // The reds go, but the green at {1, 1} still props up the right half of the lighthouse, so the
    // gap at {0, 1} stays and the boat on top cannot sink. The second tap, on the blues at {2, 4},
    // has to work all the same.
    ExpectCases({{"boat - B B; lighthouse = Y Y; = = P P; R G O O; collector+R B P P",
                  {{0, 0}, {2, 4}},
                  "boat - _ _; lighthouse = Y Y; = = P P; _ G O O; collector B P P"}});
}

TEST_F(GoalTest, CountersChangeWhenTheIconsReachTheGoalBar)
{
    Start("goal R 5, G 2; R R G G B B");
    // A second set of counters for the same goal. The icons must head for the set that was shown
    // first, and this one is there to be partly destroyed.
    const ILevelGoal::Counters bar = ShowCounters({-3, 4, 0});
    const ILevelGoal::Counters failPanel = ShowCounters({9, 9, 0});

    Tap({0, 0});
    const std::vector<Handle<CollectionEffect>> icons = ILiveContent::GetAll<CollectionEffect>();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons.front()->targetPosition, bar.front()->nodeTarget->Position());
    // Still 5 with both reds gone from the board; it falls to 3 when their icons land.
    EXPECT_EQ(bar.front()->Value(), 5);
    EXPECT_TRUE(RunUntil([&] { return bar.front()->Value() == 3; }));

    // Removes the second set's green counter while the goal still knows of it. Clearing the greens
    // must then complete the counter that is left, without tripping over the destroyed one.
    Destroy(failPanel.back()->OwnerHandle());
    Play({2, 0});
    EXPECT_TRUE(RunUntil([&] { return bar.back()->IsComplete(); }));
    EXPECT_FALSE(bar.front()->IsComplete());
}

TEST_F(GoalTest, ABigPieceSendsItsIconByTheIconsNameAlone)
{
    Start("goal cans 2, box 1; R cans = box B; R = = B B");
    ShowCounters(kZero);
    Tap({0, 0});
    std::vector<std::string> flown;
    for (const Handle<CollectionEffect>& icon : ILiveContent::GetAll<CollectionEffect>())
        flown.push_back(icon->Owner().Require<SpriteRenderer>("Icon")->GetSprite()->Name());
    // One tap sends two icons, both with the sprite named can although the piece is called cans.
    // The box is out of the reds' reach and sends none.
    EXPECT_EQ(flown, (std::vector<std::string>{"can", "can"}));

    // A big ingredient too, though the small ones are named as on the goal bar.
    Start("goal lighthouse 1; lighthouse = G; = = G; collector+R collector+R B");
    ShowCounters(kZero);
    Tap({0, 0});
    // The lighthouse has to sink to its collectors first, so here the icon is waited for, whereas
    // the cans send theirs with the tap.
    ASSERT_TRUE(RunUntil([] { return ILiveContent::Contains<CollectionEffect>(); }));
    EXPECT_EQ(
        ILiveContent::GetAll<CollectionEffect>().front()->Owner().Require<SpriteRenderer>("Icon")->GetSprite()->Name(),
        "lighthouse");
}

TEST_F(GoalTest, EachPieceSendsItsIconFromWhereItLetGoOfIt)
{
    // The cell is captured by value because the returned function runs later, once the case's
    // level has started.
    const auto tap = [this](int2 at) { return [this, at] { Tap(at); }; };
    // Three blasts on the sheep's cell, each from a source of its own.
    const auto shearSheep = [] {
        // The three rockets in column 0, rows 1 to 3, serve only as sources; they are not set off.
        // {2, 1} is the sheep's top left cell.
        for (int i = 0; i < 3; ++i)
            Cell(2, 1)->Hit(HitReason::BombExplosion, Cell(0, 1 + i)->Chip());
    };
    struct Case {
        const char* board;
        std::function<void()> act;
        // For a big piece, the cell where its name stands in the text, which is its top left one:
        // {1, 1} for the cans.
        int2 piece;
        /// The part of the top piece of that cell that the icon sets off from, when it is not the piece itself.
        const char* part;
        Vec3 offset;
        /// The icon's template; empty when none flies.
        const char* effect;
        /// A goal's template that is made to fly nothing of its own.
        const char* bareGoal = nullptr;
    };
    const Case cases[] = {
        {"goal box 1; R R box B B", tap({0, 0}), {2, 0}, "", kZero, "CommonCollectionEffect"},
        {"goal bulb 1; R R bulb1 B B", tap({0, 0}), {2, 0}, "", kZero, "CommonCollectionEffect"},
        {"goal glass 1; R+glass R B B", tap({1, 0}), {0, 0}, "", kZero, "CommonCollectionEffect"},
        {"goal balloon 1; R R balloon B B", tap({0, 0}), {2, 0}, "", kZero, "CommonCollectionEffect"},
        {"goal sheep 1; > - - - - -; > - - - - -; > - sheep = - B; - - = = - B",
         shearSheep,
         {2, 1},
         "",
         kZero,
         "CommonCollectionEffect"},
        // From the can that was knocked down first.
        {"goal cans 1; R cans = B; R = = B", tap({0, 0}), {1, 1}, "Icon/Top1", kZero, "CanTowerCollectionEffect"},
        // Just in front of the toaster, once its slice has popped up.
        {"goal toaster 1; R R toaster B B", tap({0, 0}), {2, 0}, "", {0, 0.002f, 0}, "TriggerCollectionEffect"},
        // From 0.36 over the lifted bottle or book, 0.66 down and 0.2 to the right.
        {"goal soda 1; R soda = B; R = = B",
         tap({0, 0}),
         {1, 1},
         "Icon/red",
         {0.2f, -0.3f, 0},
         "CommonCollectionEffect"},
        {"goal bookrack 1; R bookrackR = B; R = = B",
         tap({0, 0}),
         {1, 1},
         "Icon/Book1",
         {0.2f, -0.3f, 0},
         "CommonCollectionEffect"},
        // Of the goals that fly nothing of their own, the melon's still flies the toaster's icon.
        {"goal melon 1; R R melon1 B B", tap({0, 0}), {2, 0}, "", kZero, "TriggerCollectionEffect", "WatermelonGoal"},
        {"goal box 1; R R box B B", tap({0, 0}), {2, 0}, "", kZero, "", "BoxGoal"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.board);
        // Templates are shared by every level of the run.
        Restorer bareGoal;
        // The Restorer stands outside this block so that the change lasts for the whole pass. The
        // field is cleared before Start, so that the level starts from the bare template.
        if (each.bareGoal) {
            const Handle<ILevelGoal> goal = Content::GetTemplate<ILevelGoal>(each.bareGoal, Content::ContentType::Goal);
            ASSERT_TRUE(goal);
            // The field is found by its name and the cast is unchecked, so both the name
            // collectionEffect and the type Handle<CollectionEffect> have to match the goal's
            // declaration.
            bareGoal.Set(*static_cast<Handle<CollectionEffect>*>(
                             goal->Type()->FindField("collectionEffect")->locate(goal->Address())),
                         nullptr);
        }
        Start(each.board);
        const Handle<TargetCounter> counter = ShowCounters({-3, 4, 0}).front();
        const SceneObject& piece = Cell(each.piece.x, each.piece.y)->GetCurrentContent()->Owner();
        // Worked out before the act, which may move or destroy the piece. An empty part stands for
        // the piece itself.
        const Vec3 expected = (*each.part ? piece.Require(each.part)->Position() : piece.Position()) + each.offset;
        each.act();

        // With no icon to wait for, the counter has to complete by itself, and no effect may be
        // left in the scene.
        if (!*each.effect) {
            ASSERT_TRUE(RunUntil([&] { return counter->IsComplete(); }, 2));
            EXPECT_FALSE(ILiveContent::Contains<CollectionEffect>());
            continue;
        }
        ASSERT_TRUE(RunUntil([] { return ILiveContent::Contains<CollectionEffect>(); }, 2));
        const Handle<CollectionEffect> icon = ILiveContent::GetAll<CollectionEffect>().front();
        EXPECT_EQ(icon->Owner().Name(), each.effect);
        const Vec3 start = icon->Owner().Position();
        // The tolerance is a twentieth of the toaster's 0.002 offset, so even that small shift is
        // told from none. Depth is not compared.
        EXPECT_NEAR(start.x, expected.x, 1e-4f);
        EXPECT_NEAR(start.y, expected.y, 1e-4f);
        EXPECT_FALSE(counter->IsComplete()) << "until it arrives";
    }
}

TEST_F(GoalTest, APreviewShowsTheColoursThatTheLevelAsksFor)
{
    // The board holds nothing but reds, so the yellow and the 7 can come only from the level's
    // design.
    Start("goal Y 7, B 4; R R");
    const LevelDesign& design = Session().Design();
    const ILevelGoal::Counters counters = Goal().GetPreviewCounters(design, design.goals.front(), PreviewType::Target);
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(counters.front()->GetColor(), ItemColor::Yellow);
    EXPECT_EQ(counters.front()->Value(), 7);
}

TEST_F(GoalTest, TheRecordKeepsTheMoveInWhichEachTargetWasMet)
{
    Start("goal R 2, B 5, balloon 2; > R R balloon; G G Y P; B B Y Y");
    EXPECT_EQ(BIMatchLevel::Info.levelTargets[0], R"({"Red":2,"Blue":5})");
    // Doubled braces stand for single ones in fmt, so an id of 5 would give {5:2}.
    const int balloon = Goal(1).goalInfo.goalId;
    EXPECT_EQ(BIMatchLevel::Info.levelTargets[1], fmt::format("{{{}:2}}", balloon));

    // The rocket at {0, 2} clears its row: two reds and the balloon. The second play takes the two
    // blues of the bottom row.
    Play({0, 2});
    Play({0, 0});
    // Red was met in move 1 and keeps that number. Blue has 2 of 5 and the balloons 1 of 2, so
    // both carry the latest move, even though the balloon burst in move 1.
    EXPECT_EQ(BIMatchLevel::Info.targetResults[0],
              R"([{"color":Red,"count":2,"move":1},{"color":Blue,"count":2,"move":2}])");
    EXPECT_EQ(BIMatchLevel::Info.targetResults[1], fmt::format(R"({{"id":{},"count":1,"move":2}})", balloon));
    // Two reds and a balloon fell to the rocket; the blues were tapped and do not count.
    EXPECT_EQ(BIMatchLevel::Info.totalBoostTarget, 3);
}

} // namespace
} // namespace lorimel
