/*
 * Takes a level from the goal check after a move to its result panel. Each routine is a step of a
 * playing mode: yielding a PlayingMode ends it there, so the lines below such a yield run only if
 * that branch was not taken. Unmet goals lead to the check of the moves, while met goals lead to
 * the leftover bombs, the bonus and the win. A loss can still turn back, either because the goals
 * were met late or because extra moves were taken.
 */
#include "match/session/LevelRule.h"

#include "analytics/BIMatchLevel.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/Project.h"
#include "match/board/kit/Timing.h"
#include "match/board/scene/Content.h"
#include "match/flow/LevelHelper.h"
#include "match/session/DogAnimation.h"
#include "match/session/LevelScreen.h"
#include "match/session/MatchRecord.h"
#include "match/session/SessionInfo.h"
#include "match/session/bonus/CompleteBonus.h"
#include "match/session/bot/Simulator.h"
#include "match/session/rule/LevelOutcome.h"

namespace lorimel {
namespace {

constexpr Seconds kBeforeAllGoalsBanner{2};
constexpr Seconds kAllGoalsBanner{2.5};
constexpr Seconds kBeforeLeftoverBombs{0.2};
constexpr Seconds kAfterLeftoverBombs{1};
constexpr Seconds kBeforeWinPanel{1};
constexpr Seconds kBeforeFailPanel{1.5};
constexpr float kAnswerSettleSeconds = 0.1f;

constexpr MatchCue kExtraMovesTaken = MatchCue::Named("LevelRuleEnding.ExtraMovesTaken");

using Answer = SessionInfo::SelectMoveBooster;

void ShowDog(DogAnimation mood)
{
    EventBusManager::Fire(EventManagerType::DogAnimationChange, mood);
}

} // namespace

Routine LevelRule::CheckTargets()
{
    Log("Waiting For Destroying slotContent");
    MatchRecord::BITargetResult();
    // This yield leaves the routine, so what follows needs no else branch and runs with the goals
    // met. No mode is yielded down there, which lets the pipeline run on.
    if (!SessionInfo::current->IsCompleteTarget()) {
        Log("Go to mode ResourceChecking");
        co_yield PlayingMode::ResourceChecking;
    }

    Project::onAllTargetsIsReached.Raise();
    Log("All Targets Is Reached");
    co_yield Simulator::Restart(true, RemainMoves);
    LevelOutcome::GoalsMet();
    co_yield kBeforeAllGoalsBanner;
    EventBusManager::Fire(EventManagerType::LevelBonus);
    LevelScreen::ShowAllGoalsComplete();
    co_yield kAllGoalsBanner;
}

Routine LevelRule::FireLeftoverBombs()
{
    if (!std::exchange(targetIsReached, true))
        Log("Complete Target Reached");
    LevelHelper& attempt = LevelHelper::Instance();
    // Without leftover bombs both pauses are skipped too, and the bonus follows at once.
    if (attempt.haveLeftBomb()) {
        co_yield kBeforeLeftoverBombs;
        co_yield attempt.CollapseAllPowerups(LevelScreen::CoinPoint(), true);
        Log("play unuse bomb");
        co_yield kAfterLeftoverBombs;
    }
    Log("play unuse move");
    co_yield PlayingMode::Bonus;
}

Routine LevelRule::PlayBonus()
{
    ShowDog(DogAnimation::enjoy);
    // Both counts are noted before the bonus starts, because it turns the spare moves into bombs.
    BIMatchLevel::Info.playerMove = UsedMoves;
    LevelHelper::Instance().lastMoveCount = RemainMoves;
    // Levels 1 and 2 show no tip; level 3 is the first that does.
    if (SessionInfo::current->Level() >= kFirstSkippableLevel)
        LevelScreen::ShowSkipTip(true);

    // The bonus is made once per rule. Should this mode be entered again, the same one is used and
    // the music is not stopped a second time.
    if (!bonus_) {
        bonus_ = Content::Emit<CompleteBonus>("BombBonus", ContentType::Bonus);
        AubrellCommon::Instance().m_Music->StopAllMusic();
    }
    // A bonus that could not be made, or has already finished, is passed over, so the win is
    // reached either way.
    if (bonus_ && !bonus_->IsComplete())
        co_yield StartRoutine(bonus_->Logic());
    co_yield PlayingMode::YouWin;
}

Routine LevelRule::Win()
{
    ShowDog(DogAnimation::enjoy);
    co_yield kBeforeWinPanel;
    LevelOutcome::GameSuccess();
}

// Has three ways out: back to TargetChecking when the goals turn out to be met, an end without a
// further mode, or back to Wait with extra moves.
Routine LevelRule::Lose()
{
    co_yield Simulator::Restart(false, RemainMoves);
    // The goals are looked at again after this pause, so progress made during it still counts.
    co_yield kBeforeFailPanel;
    SessionInfo& session = *SessionInfo::current;
    // The last blast, or an ingredient on its way down, may have met the goals in the meantime.
    if (session.OutOfLimit() && session.IsCompleteTarget())
        co_yield PlayingMode::TargetChecking;

    ShowDog(DogAnimation::fail);
    // EnsureAMove sets this flag. The restart panel then takes the place of the offer of extra
    // moves.
    if (gameFailedAfterShuffle) {
        Log("Restart,beacause still no ant solution after shuffle ");
        LevelScreen::Pop(PopName::GameRestartPanel);
        co_return;
    }

    LevelHelper& attempt = LevelHelper::Instance();
    LevelScreen::Pop(PopName::GameFailPanel, {attempt.retryReliveCount});
    // Holds the level until the answer is no longer Wait. UnUse ends the attempt, and any other
    // answer counts as taking the moves.
    co_yield WaitWithDelay([&session] { return session.selectMoveBoosterResult != Answer::Wait; },
                           kAnswerSettleSeconds);
    if (session.selectMoveBoosterResult == Answer::UnUse) {
        LevelOutcome::WinStreakFailCallback();
        co_return;
    }

    // Whoever answered has queued the booster that adds the moves.
    ShowDog(DogAnimation::stand);
    Log("Use move booster ");
    kExtraMovesTaken.PlaySound();
    ++attempt.retryReliveCount;
    ++BIMatchLevel::Info.boostPlayOn;
    // Without this reset the next loss would find the old answer and go on before the player had
    // chosen.
    session.selectMoveBoosterResult = Answer::Wait;
    // WaitForMove finds the queued booster there and passes on to Booster.
    co_yield PlayingMode::Wait;
}

} // namespace lorimel
