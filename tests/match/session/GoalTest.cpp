#include "support/BoardTest.h"

#include "analytics/BIMatchLevel.h"
#include "engine/object/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventBusManager.h"
#include "match/board/level/LevelDesign.h"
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
        const auto watch = EventBusManager::Subscribe(EventManagerType::DogAnimationChange, [&](const std::any& mood) {
            smiled += std::any_cast<DogAnimation>(mood) == DogAnimation::smile;
        });
        Play({0, 0});
        EXPECT_TRUE(RunUntil([&] { return counter->IsComplete(); })) << Board();
        EXPECT_EQ(smiled, smiles ? 1 : 0);
    }
}

TEST_F(GoalTest, AGoalOfAllTargetsGoesByWhatIsOnTheBoard)
{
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
    Start("moves 1; goal boat 1; boat G; R B; R G; collector+R B");
    Tap({0, 0});
    EXPECT_TRUE(RunUntilMode(PlayingMode::YouWin));
}

TEST_F(GoalTest, AnIngredientThatIsHeldUpAboveItsCollectorDoesNotHoldUpTheLevel)
{
    ExpectCases({{"boat - B B; lighthouse = Y Y; = = P P; R G O O; collector+R B P P",
                  {{0, 0}, {2, 4}},
                  "boat - _ _; lighthouse = Y Y; = = P P; _ G O O; collector B P P"}});
}

TEST_F(GoalTest, CountersChangeWhenTheIconsReachTheGoalBar)
{
    Start("goal R 5, G 2; R R G G B B");
    const ILevelGoal::Counters bar = ShowCounters({-3, 4, 0});
    const ILevelGoal::Counters failPanel = ShowCounters({9, 9, 0});

    Tap({0, 0});
    const std::vector<Handle<CollectionEffect>> icons = ILiveContent::GetAll<CollectionEffect>();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons.front()->targetPosition, bar.front()->nodeTarget->Position());
    EXPECT_EQ(bar.front()->Value(), 5);
    EXPECT_TRUE(RunUntil([&] { return bar.front()->Value() == 3; }));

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
    EXPECT_EQ(flown, (std::vector<std::string>{"can", "can"}));

    // A big ingredient too, though the small ones are named as on the goal bar.
    Start("goal lighthouse 1; lighthouse = G; = = G; collector+R collector+R B");
    ShowCounters(kZero);
    Tap({0, 0});
    ASSERT_TRUE(RunUntil([] { return ILiveContent::Contains<CollectionEffect>(); }));
    EXPECT_EQ(
        ILiveContent::GetAll<CollectionEffect>().front()->Owner().Require<SpriteRenderer>("Icon")->GetSprite()->Name(),
        "lighthouse");
}

TEST_F(GoalTest, APreviewShowsTheColoursThatTheLevelAsksFor)
{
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
    const int balloon = Goal(1).goalInfo.goalId;
    EXPECT_EQ(BIMatchLevel::Info.levelTargets[1], fmt::format("{{{}:2}}", balloon));

    Play({0, 2});
    Play({0, 0});
    EXPECT_EQ(BIMatchLevel::Info.targetResults[0],
              R"([{"color":Red,"count":2,"move":1},{"color":Blue,"count":2,"move":2}])");
    EXPECT_EQ(BIMatchLevel::Info.targetResults[1], fmt::format(R"({{"id":{},"count":1,"move":2}})", balloon));
    EXPECT_EQ(BIMatchLevel::Info.totalBoostTarget, 3);
}

} // namespace
} // namespace lorimel
