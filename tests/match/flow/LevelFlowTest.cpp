/*
 * Follows levels from loading to the end of an attempt: loads that fail, the test switch and its
 * server, replays, the bonus for leftover bombs, the goal counters and the dog's moods. Most tests
 * start a board through the shared fixture and then act on the managers directly, running frames
 * until the effect shows.
 */
#include "engine/animation/clip/SkeletonPlayer.h"
#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelScreenTest.h"
#include "match/flow/hud/TargetPanel.h"
#include "match/session/DogAnimation.h"
#include "match/session/SessionAssistant.h"
#include "sdk/core/ConfigurationController.h"
#include "support/ScriptedPeer.h"

#include <atomic>

namespace lorimel {

namespace {

using LevelFlow = LevelScreenTest;

TEST_F(LevelFlow, ALevelThatCannotBeHadStartsNothing)
{
    LevelsManager& levels = LevelsManager::Instance();
    ASSERT_TRUE(levels.loadLevel(1));
    const auto first = levels.CurrLevelDesign();

    // None of these attempts may replace the design that level 1 left as the current one: an
    // unknown number, an empty file, a file that is no level, and a server that gives no answer.
    levels.StartLevel(99999);
    EXPECT_FALSE(levels.loadLevel(2, ""));
    EXPECT_FALSE(levels.loadLevel(2, "<html>Not found</html>"));
    // The test server cannot be reached.
    DebugConfig::Instance().TestLevel = true;
    levels.StartLevel(1);
    RunSeconds(3);

    EXPECT_FALSE(GameBase::InGame());
    EXPECT_FALSE(LevelDesign::selected);
    EXPECT_EQ(levels.CurrLevelDesign(), first);
}

TEST_F(LevelFlow, TheTestSwitchPlaysTheLevelServersFileOrTheCurrentLevelWhenTheFileIsEmpty)
{
    const std::string served =
        LevelFile::Write(LevelSource::Parse("refill none; colors 6; goal R 99; moves 9; R R G G"));
    std::atomic<int> asked = 0;
    // Only level 31 has a file on this server. Any other request is answered with status 200 and
    // an empty body, which counts as having no level rather than as an error.
    const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
        const bool known = client.ReadRequest().starts_with("GET /match3/Levels/LevelItem_31.json ");
        client.Write(ScriptedPeer::Response(200, {}, known ? served : ""));
        ++asked;
    }};
    // Started before the switch is set, so that this load does not ask the server and the replay
    // below makes the first request.
    Start("moves 7; R R G G");
    restore.Set(ConfigurationController::Instance().Res_Server_URL_Beta, peer.Url());
    DebugConfig::Instance().TestLevel = true; // a part of this game's world, which goes with it

    // A retry: the level server has an empty file for it, so the player's level is played as it was.
    LevelInPlay::Replay();
    // The turn alone would not do, since the attempt before the replay may still report one; the
    // count shows that the server has been asked.
    ASSERT_TRUE(RunUntil([&] { return asked == 1 && LevelInPlay::IsPlayersTurn(); }));
    EXPECT_EQ(Session().GetMovesCount(), 7);
    EXPECT_EQ(LevelsManager::Instance().CurrLevelDesign()->number, kLevel);

    SessionAssistant::main->Quit();
    LevelsManager::Instance().StartLevel(31);
    ASSERT_TRUE(RunUntil([&] { return asked == 2 && LevelInPlay::IsPlayersTurn(); }));
    EXPECT_EQ(Session().GetMovesCount(), 9);
    EXPECT_EQ(LevelsManager::Instance().CurrLevelDesign()->number, 31);
}

TEST_F(LevelFlow, EveryStartPlaysAFreshCopy)
{
    Start("moves 7; R R G G");
    // Spoils the current design on purpose. If a replay used this object as it stands, the attempt
    // would have 1 move instead of 7.
    LevelsManager::Instance().CurrLevelDesign()->movesCount = 1;
    LevelInPlay::Replay();
    WaitForTurn();
    EXPECT_EQ(Session().GetMovesCount(), 7);
}

TEST_F(LevelFlow, LeftoverBombsGoFromTheTopLeftAndASkipPaysForThemAll)
{
    Start("moves 4; G ^ G ^; @ R R B");
    LevelHelper& attempt = LevelHelper::Instance();
    // Height goes before column: the bomb at 0:0 is further left, but the rocket at 1:1 is in the
    // top row and left of the one at 3:1.
    EXPECT_EQ(LevelHelper::FindTopPowerups(attempt.FindPowerups()).As<ISlotContent>()->slot->position, (int2{1, 1}));

    Session().rule->isSkip = true;
    Routine collapse = attempt.CollapseAllPowerups(kZero, true);
    // With isSkip set a single step is enough to pay for everything, and the routine then yields
    // the winning mode.
    ASSERT_TRUE(collapse.Step());
    EXPECT_EQ(*collapse.Yielded().As<PlayingMode>(), PlayingMode::YouWin);
    // Two rockets and a bomb, then one or two coins for each move.
    EXPECT_GE(attempt.LevelClearReward, 4 + 4);
    EXPECT_LE(attempt.LevelClearReward, 4 + 8);
}

TEST_F(LevelFlow, GoalCountersAreRebuiltEachTimeTheirPanelIsShown)
{
    // Start puts its own goal of R 99 in front, so there are two counters and the first shows 99.
    // Showing the live panel again must not add two more.
    Start("goal G 2; R R G G");
    const Handle<SceneObject> live = SceneObject::Create("Live", LevelStart::main->OwnerHandle());
    const Handle<SceneObject> preview = SceneObject::Create("Preview", LevelStart::main->OwnerHandle());
    live->AddComponent<TargetPanel>();
    preview->AddComponent<TargetPanelPreview>();
    live->SetActive(false);
    live->SetActive(true);
    RunFrames();

    for (const Handle<SceneObject>& panel : {live, preview}) {
        ASSERT_EQ(panel->ChildCount(), 2);
        EXPECT_EQ(panel->GetComponentInChildren<LabelBase>()->Text(), "99");
    }
}

TEST_F(LevelFlow, TheDogSettlesIntoTheMoodOfTheLevel)
{
    const auto mood = [] {
        return LevelStart::main->Owner().GetComponentInChildren<SkeletonPlayer>()->CurrentClip()->Name();
    };
    const auto isIdle = [&] { return mood() == "stand" || mood() == "happy"; };
    const auto send = [](DogAnimation sent) { EventBusManager::Fire(EventManagerType::DogAnimationChange, sent); };

    Start("moves 6; R R G G");
    send(DogAnimation::amazed);
    send(DogAnimation::fear);
    EXPECT_EQ(mood(), "amazed");
    RunSeconds(2);
    EXPECT_TRUE(isIdle());

    // A lasting mood is not undone by the end of a passing one, but it is by the next attempt.
    send(DogAnimation::smile);
    send(DogAnimation::fail);
    RunSeconds(4);
    EXPECT_EQ(mood(), "fail");
    Start("moves 5; R R G G");
    EXPECT_TRUE(isIdle());

    send(DogAnimation::smile);
    // With 5 moves the smile gives way to fear, where with 6 moves a passing mood ended in one of
    // the idle clips.
    RunSeconds(2);
    EXPECT_EQ(mood(), "fear");
}

} // namespace

} // namespace lorimel
