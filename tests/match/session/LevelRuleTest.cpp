/*
 * Follows a level from its start through turns, shuffles, bonus, win or loss, and checks what is
 * left in the player's account, the attempt's helper and the analytics record. Much of this is
 * visible only in one phase, so the tests step to a mode with RunUntilMode, look, and then go on.
 * The managers are singletons, so expected values are mostly worked out from amounts set or read
 * before the level begins. Where something must be in place before the first turn, the test calls
 * Match().Start itself and waits for the turn afterwards.
 */
#include "support/BoardTest.h"

#include "analytics/BIManager.h"
#include "analytics/BIMatchLevel.h"
#include "engine/input/Input.h"
#include "engine/preferences/Preferences.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "match/board/source/LevelSource.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/boosters/AddMoveBooster.h"
#include "match/pieces/PieceRoles.h"
#include "match/session/DogAnimation.h"
#include "match/session/MatchRecord.h"
#include "match/session/RestartConfig.h"
#include "match/session/bot/Bot.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"

namespace lorimel {
namespace {

using Answer = SessionInfo::SelectMoveBooster;

// The tap at {0, 0} takes both reds and meets the goal, which leaves 3 of the 4 moves and ten
// chips for the bonus.
constexpr char kWonInOneTap[] = "moves 4; goal R 2; G B G B Y Y; R R Y G B G";

class LevelRuleTest : public BoardTest {
protected:
    static MUserInfoManager& Player() { return MUserInfoManager::Instance(); }

    [[nodiscard]] bool RunUntilQuit()
    {
        // The level counts as quit once the session has let go of its rule, which comes after the
        // bonus and the win.
        return RunUntil([] { return !Session().rule; }, 60);
    }

    void Win()
    {
        Start(kWonInOneTap);
        Play({0, 0});
        // A failed ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_TRUE(RunUntilQuit());
    }
};

/// Has no other work than to be told of each move.
class MoveCounter final : public Component, public IReactionProvider {
public:
    std::function<Routine()> GetReactorLogic() override
    {
        // Each call of the returned function begins a fresh routine. It captures this, so the
        // component has to outlive it.
        return [this] { return Count(); };
    }

    int moves = 0;

private:
    Routine Count()
    {
        co_yield Seconds{100};
        // Comes after the wait, so the number rises only when the routine has got past its 100
        // seconds. A test that sees 1 right after a play thus also shows that such waits are not
        // sat through.
        ++moves;
    }
};

TEST_F(LevelRuleTest, AWinTurnsSpareMovesIntoBombsThenPaysAndClearsTheBoard)
{
    Player().SetGoodsCount(GoodId::Energy, 3);
    const int level = Player().GetLevel();
    const int coins = Player().GetCoins();
    const int stars = Player().GetStars();

    Start(kWonInOneTap);
    // Entering costs one of the 3 energy, and the win below gives it back.
    EXPECT_EQ(Player().GetEnergys(), 2);
    Play({0, 0});
    ASSERT_TRUE(RunUntilMode(PlayingMode::Bonus));
    // Stops between the two halves of the bonus: the 3 spare moves are spent, but the bombs they
    // became have not gone off. Any later and there would be fewer than 3 to count.
    ASSERT_TRUE(RunUntil([] { return Session().OutOfLimit(); }));
    EXPECT_EQ(LevelHelper::Instance().FindPowerups().size(), 3u) << Board();
    // The bonus spends moves without adding to those the player made.
    EXPECT_EQ(BIMatchLevel::Info.playerMove, 1);

    ASSERT_TRUE(RunUntilMode(PlayingMode::YouWin));
    EXPECT_FALSE(LevelHelper::Instance().haveLeftBomb());
    ASSERT_TRUE(RunUntilQuit());
    EXPECT_EQ(Player().GetLevel(), level + 1);
    EXPECT_EQ(Player().GetStars(), stars + StoreManager::Instance().LastGameConfig()->win_reward_star);
    // A lower bound, one coin for each of the 3 spare moves.
    EXPECT_GE(Player().GetCoins(), coins + 3);
    EXPECT_EQ(Player().GetEnergys(), 3);
    EXPECT_TRUE(Slot::all.empty());
    EXPECT_TRUE(ILiveContent::all.empty());
}

TEST_F(LevelRuleTest, TheBonusEndsWhenOnlyABombIsLeftToSpend)
{
    // Five reds leave a rocket, and the tap was the only move, so the bonus has a bomb to set off
    // but no moves to turn into more.
    Start("moves 1; goal R 5; G B Y G B; R R R R R");
    Play({0, 0});
    EXPECT_TRUE(RunUntilQuit());
}

TEST_F(LevelRuleTest, ATapSkipsTheBonusFromTheThirdLevelOn)
{
    for (const auto& [level, skips] : {std::pair{2, false}, {3, true}}) {
        Start("moves 20; goal R 2; G B G B Y Y; R R Y G B G");
        // Set after Start, on the running session's design, and before the play that leads into
        // the bonus, where the number decides.
        Session().Design().number = level;
        Play({0, 0});
        ASSERT_TRUE(RunUntilMode(PlayingMode::Bonus));
        Input::PressPointer();
        RunFrames(2);
        Input::ReleasePointer();

        // The 19 spare moves make a bonus that outlasts this limit unless it is skipped, so level
        // 2 times out here and level 3 does not.
        EXPECT_EQ(RunUntil([] { return Rule().GetMode() == PlayingMode::YouWin; }, 1), skips);
        if (skips)
            EXPECT_GE(LevelHelper::Instance().LevelClearReward, 19) << "each spare move still pays";
    }
}

TEST_F(LevelRuleTest, WinsBeyondTheMainLevelsLeaveThePlayersLevel)
{
    const int cap = StoreManager::Instance().LastGameConfig()->levelMax;
    Player().SetLevel(cap);
    Win();
    Win();
    // The first win goes from the cap to one past it, and the second changes nothing.
    EXPECT_EQ(Player().GetLevel(), cap + 1);

    GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    treasure.SetTreasureMode(true);
    const int position = treasure.GetTreasureLevel();
    const int stars = Player().GetStars();
    Win();
    // In treasure mode the win moves the treasure position instead and pays no stars.
    EXPECT_EQ(treasure.GetTreasureLevel(), position + 1);
    EXPECT_EQ(Player().GetStars(), stars);
}

TEST_F(LevelRuleTest, ATreasureLevelCountsAsItselfForThePassAndTheRecords)
{
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    const std::int64_t now = CommonUtil::ServerTimeMillsecond();
    pass.m_OneTimePassInfo.SetCurrentActivityId("pass-1");
    // The pass opened an hour ago and closes in a day, in milliseconds. The window is filled in
    // before resetData and Active, so that the pass counts as started.
    pass.m_OneTimePassInfo.SetStartTime(now - 3'600'000);
    pass.m_OneTimePassInfo.SetEndTime(now + 86'400'000);
    pass.m_OneTimePassInfo.SetOpenLevel(1);
    pass.resetData();
    pass.Active();
    ASSERT_TRUE(pass.isActiveStart());

    constexpr int kHardLevel = 25;
    GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    treasure.startTreasureTask({kHardLevel, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44});
    treasure.SetTreasureMode(true);
    const int medals = Player().GetGoodsCount(GoodId::event_blueprint);
    // This attempt is abandoned: Win starts the level anew, which makes its win the second try and
    // the reward that of AddRewardCount(2).
    Start(kWonInOneTap);
    Win();
    EXPECT_EQ(Player().GetGoodsCount(GoodId::event_blueprint), medals + pass.AddRewardCount(2))
        << "the second try at the run's level";

    std::optional<proto::BiEventLorimel::MatchLevel> record;
    std::optional<proto::BiEventLorimel::ItemChange> paid;
    for (const auto& event : BIManager::Instance().EventQueue()) {
        // Checked before parsing, since the queue also takes payloads of other types.
        if (event->payload_type() != "BiEventLorimel")
            continue;
        const proto::BiEventLorimel sent = proto::Parse<proto::BiEventLorimel>(event->payload()).value();
        if (sent.has_match_level() && sent.match_level().level_result() == "PASS")
            record = sent.match_level();
        // The reason is matched together with the amount, to pick out the pass's medals. If
        // several events fit, the last one is kept.
        if (sent.has_item_change() && sent.item_change().reason() == ToWire(bi::ItemChangeReason::PassLevel) &&
            sent.item_change().amount() == pass.AddRewardCount(2))
            paid = sent.item_change();
    }
    ASSERT_TRUE(record && paid);
    EXPECT_TRUE(record->is_challenge());
    EXPECT_EQ(record->level_difficulty(), 3u);
    // The payment names the treasure level, 25, and not the player's own level.
    EXPECT_EQ(paid->data(), std::to_string(kHardLevel));
}

TEST_F(LevelRuleTest, ALossWaitsForThePlayerToPlayOnOrGiveUp)
{
    Start("moves 1; R R G G B B");
    Play({0, 0});
    ASSERT_TRUE(RunUntilMode(PlayingMode::YouLose));
    // No answer has been given, so however long it waits the level must neither end nor resume.
    RunSeconds(10);
    ASSERT_EQ(Rule().GetMode(), PlayingMode::YouLose);

    // Queued before the answer, so that the attempt has a move to go on with: 0 left and 1 added
    // make the 1 below.
    AddMoveBooster::Queue(1);
    Session().selectMoveBoosterResult = Answer::Use;
    WaitForTurn();
    EXPECT_EQ(Session().GetMovesCount(), 1);
    EXPECT_EQ(LevelHelper::Instance().retryReliveCount, 1);
    EXPECT_EQ(BIMatchLevel::Info.boostPlayOn, 1);

    Play({2, 0});
    ASSERT_TRUE(RunUntilMode(PlayingMode::YouLose));
    Session().selectMoveBoosterResult = Answer::UnUse;
    ASSERT_TRUE(RunUntilMode(PlayingMode::NA));
    EXPECT_FALSE(Session().isPlaying);
    EXPECT_EQ(BIMatchLevel::Info.boostPlayOn, 0) << "the record has been sent";
}

TEST_F(LevelRuleTest, AGoalThatIsMetJustAfterTheLastMoveStillWins)
{
    Start("moves 1; goal R 3; R R G R");
    Tap({0, 0});
    ASSERT_TRUE(RunUntilMode(PlayingMode::YouLose));
    // The tap took two of the three reds. This hit takes the last one after the loss was declared,
    // and the verdict has to turn.
    Cell(3, 0)->Hit(HitReason::BombExplosion);
    EXPECT_TRUE(RunUntilMode(PlayingMode::YouWin));
}

TEST_F(LevelRuleTest, ADeadBoardIsShuffledUntilItHasAMove)
{
    Start("R G R G B");
    EXPECT_TRUE(Rule().IsThereAnyMoves()) << Board();
    EXPECT_EQ(BIMatchLevel::Info.shuffleTime, 0) << "before the first turn it is done unseen";

    Start("Y Y R G R G");
    Play({0, 0});
    // The dead board can still be seen here, as the shuffle comes while waiting for the next turn.
    // It adds to shuffleTime but not to UsedMoves.
    ExpectBoard("_ _ R G R G");
    WaitForTurn();
    EXPECT_TRUE(Rule().IsThereAnyMoves()) << Board();
    EXPECT_EQ(BIMatchLevel::Info.shuffleTime, 1);
    EXPECT_EQ(Rule().UsedMoves, 1);
}

TEST_F(LevelRuleTest, ABoardThatNoShuffleCanSaveEndsTheLevelWithoutBlame)
{
    // After the reds, the first board keeps one chip each of three colours, which no order can
    // pair, and the second keeps nothing.
    for (const char* board : {"R R G B Y", "R R"}) {
        Start(board);
        Play({0, 0});
        ASSERT_TRUE(RunUntilMode(PlayingMode::NA)) << board;
        EXPECT_TRUE(Rule().gameFailedAfterShuffle);
    }
}

TEST_F(LevelRuleTest, WhatWasChosenBeforeTheLevelRunsBeforeTheFirstTurnAndIsNoMove)
{
    Player().SetGoodsCount(GoodId::Rocket, 2);
    Player().SetGoodsCount(GoodId::Disco, 1);
    Match().Start(LevelSource::Parse("moves 10; goal R 99; refill none; R R R R; G G G G"), 1);
    LevelHelper& attempt = LevelHelper::Instance();
    // Boosters, video flag and counter are all put in before WaitForTurn, so that they are there
    // when the first turn is prepared.
    attempt.FrontBoosters = {{static_cast<int>(GoodId::Rocket), "a"}, {static_cast<int>(GoodId::Disco), "b"}};
    attempt.watchVideoRewardStep = true;
    const Handle<MoveCounter> counter = SceneObject::Create("Counter")->AddComponent<MoveCounter>();
    Session().AddReaction(counter);
    WaitForTurn();

    EXPECT_EQ(attempt.FindPowerups().size(), 2u) << Board();
    // The 10 moves of the level and 3 for the video; the two boosters use up none.
    EXPECT_EQ(Session().GetMovesCount(), 13);
    EXPECT_EQ(Player().GetGoodsCount(GoodId::Rocket), 1);
    EXPECT_EQ(Player().GetGoodsCount(GoodId::Disco), 0);
    EXPECT_EQ(RestartConfig::RecordFrontBoosters.size(), 2u);
    EXPECT_EQ(counter->moves, 0);

    Play(Bot{}.ChooseCell()->position);
    EXPECT_EQ(counter->moves, 1) << "the obstacles' turn comes once, and its waits count for nothing";
}

TEST_F(LevelRuleTest, ABoosterQueuedDuringAMoveWaitsForThatMoveToBeChecked)
{
    Match().Start(LevelSource::Parse("moves 9; goal R 99; refill none; R R R R R G B B"), 1);
    const Handle<MoveCounter> counter = SceneObject::Create("Counter")->AddComponent<MoveCounter>();
    Session().AddReaction(counter);
    WaitForTurn();

    Tap({0, 0});
    RunFrames(3);
    // Makes sure the three frames did not already finish the move, or the booster would not be
    // queued during it.
    ASSERT_TRUE(Rule().matching) << "the rocket is still being gathered";
    AddMoveBooster::Queue(1);
    Settle();

    ExpectBoard("* _ _ _ _ G B B");
    EXPECT_EQ(counter->moves, 1) << "the obstacles had their turn after the tap";
    // 9 less the tap plus the queued one. The booster is no used move, so UsedMoves stays at 1.
    EXPECT_EQ(Session().GetMovesCount(), 9);
    EXPECT_EQ(Rule().UsedMoves, 1);
}

TEST_F(LevelRuleTest, TheLastFiveMovesWorryTheDogButTheBonusDoesNot)
{
    int worries = 0;
    const auto watchTheDog = [&worries] {
        worries = 0;
        return EventBusManager::Subscribe(EventManagerType::DogAnimationChange, [&worries](const std::any& mood) {
            worries += std::any_cast<DogAnimation>(mood) == DogAnimation::fear;
        });
    };
    LevelHelper& attempt = LevelHelper::Instance();

    Start("moves 7; goal R 9; R R G G B B Y Y");
    Subscription watch = watchTheDog();
    Play({0, 0});
    // 6 moves are left here, still one too many; the next two plays leave 5 and 4, and each
    // worries the dog.
    EXPECT_EQ(worries, 0);
    Play({2, 0});
    EXPECT_EQ(worries, 1);
    // The first play took 2 of the 9 reds, so 7 were still wanted when 5 moves were left.
    EXPECT_EQ(attempt.left5targets, "7");
    Play({4, 0});
    EXPECT_EQ(worries, 2);
    EXPECT_EQ(attempt.left5targets, "7");

    Start(kWonInOneTap);
    // Comes after Start, so worries from starting up are wiped. The assignment also replaces the
    // earlier subscription, which would otherwise count the same worry twice.
    watch = watchTheDog();
    Play({0, 0});
    ASSERT_TRUE(RunUntilQuit());
    EXPECT_EQ(worries, 1) << "the tap leaves 3 moves, which the bonus then spends";
}

TEST_F(LevelRuleTest, TheRecordCountsAttemptsButNotRestartsAndMovesThatAdvancedNoGoal)
{
    Start("R R G G B B");
    Start("R R G G B B");
    EXPECT_EQ(BIMatchLevel::Info.enterTime, 2);
    RestartConfig::SetRestart();
    Start("R R G G B B");
    EXPECT_EQ(BIMatchLevel::Info.enterTime, 2);
    EXPECT_EQ(BIMatchLevel::Info.enterMode, "DEADLOCK");

    Play({2, 0});
    Play({0, 0});
    WaitForTurn();
    // Of the two plays, just one advanced the goal.
    EXPECT_EQ(LevelHelper::Instance().invalidMatchStep, 1u);

    // Built before AddLevel, because the key depends on the level. Starting the next level must
    // drop the count kept for this one.
    const std::string key = MatchRecord::EnterTimeKey(Player().GetLevel());
    Player().AddLevel(1);
    Start("R R");
    EXPECT_FALSE(Preferences::HasKey(key));
}

TEST_F(LevelRuleTest, OpenColoursStayWithinTheLevelsAndOutOfTheDesignersGroups)
{
    for (int seed = 1; seed <= 5; ++seed) {
        Start("colors 3; . R R .; G . . G", seed);
        // Each open cell touches both a red and a green of the design, so of three colours only
        // blue is left for it, whatever the seed. Open cells may match each other.
        ExpectBoard("B R R B; G B B G");
    }

    LevelDesign tooColourful = LevelSource::Parse("goal R 99; colors 6; . . . O O");
    for (const int colors : {2, 9}) {
        tooColourful.colorCount = colors;
        Match().Start(tooColourful, 1);
        WaitForTurn();
        // The level's number is capped at 6: 2 stays 2, and 9 becomes 6. The two oranges stay as
        // designed even when only 2 colours are open.
        EXPECT_EQ(std::ssize(Session().colorMask), std::min(colors, 6));
        ExpectBoard(". . . O O");
    }
}

TEST_F(LevelRuleTest, TheSameSeedGivesTheSameGame)
{
    const auto play = [this](std::uint64_t seed) {
        // 999 reds are out of reach in 12 moves on 36 cells, so each attempt runs to a loss.
        Match().Start(LevelSource::Parse("moves 12; goal R 999; . . . . . .; . . . . . .; . . . . . .; . . . . . .; "
                                         ". . . . . .; . . . . . ."),
                      seed);
        const Playthrough attempt = Match().PlayOut();
        EXPECT_EQ(attempt.outcome, Playthrough::Outcome::Lost);
        return fmt::format("{} after {} frames, scoring {}", Board(), attempt.frames, Session().GetScore());
    };
    const std::string first = play(7);
    // Seed 8 is played between the two games of seed 7, so anything carried over from one attempt
    // to the next would show in the last comparison.
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

} // namespace
} // namespace lorimel
