/*
 * Plays a level from one move to the next: it waits for input, runs queued boosters, lets the
 * board settle, looks at the moves left and makes sure that something can be tapped. Most routines
 * end by yielding the mode that follows; BeginTurn and FinishTurn yield none and are steps around
 * the turn. They pass state on through the session's booster queues, the rule's flags and the move
 * count in LevelHelper. Input does not call them: it changes the mode, which WaitForMove polls
 * once a frame.
 */
#include "match/session/LevelRule.h"

#include "engine/time/Time.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/Sound.h"
#include "liveops/streak/WinStreekMgr.h"
#include "match/board/Project.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/boosters/BoosterAssistant.h"
#include "match/session/SessionInfo.h"
#include "match/session/rule/Settling.h"

namespace lorimel {
namespace {

constexpr double kIdleSecondsBeforeHint = 6;
constexpr double kSecondsBetweenSolutionChecks = 1.5;

/// Comes due again and again, in real time.
class IdleTimer {
public:
    explicit IdleTimer(double seconds) : seconds_(seconds) {}

    // Asking has an effect: a true answer restarts the interval from now. With 6 seconds, a timer
    // begun at 0 and asked at 6.1 is due, and next comes due after 12.1. A long stall therefore
    // yields one answer, not several.
    bool IsDue()
    {
        if (Time::UnscaledNow() - since_ <= seconds_)
            return false;
        since_ = Time::UnscaledNow();
        return true;
    }

private:
    double seconds_;
    double since_ = Time::UnscaledNow();
};

/// The streak's boosters that waited for the player's first move.
void AddRestBooster(SessionInfo& session)
{
    LevelRule::Log("delay for generate rest booster");
    // BurnMove raises clickMatchTile when it spends a move while the second queue holds something.
    if (!WinStreekMgr::clickMatchTile || session.mSecondBooster.empty())
        return;
    LevelRule::Log("add second boosters to boosters");
    // They go behind what is already queued, and the next WaitForMove picks them up. Clearing the
    // queue and the flag afterwards keeps them from being added twice.
    session.mBooster.insert(session.mBooster.end(), session.mSecondBooster.begin(), session.mSecondBooster.end());
    session.mSecondBooster.clear();
    WinStreekMgr::clickMatchTile = false;
}

/// A spent move that brought no goal nearer counts as invalid.
void JudgeLastMove(int remainMoves)
{
    // With 20 noted and 19 left the count has changed, so the flag is read and set to true again.
    // If it was still true, the move is counted as invalid; if something had cleared it since, it
    // is not. With an unchanged count the flag is not touched at all.
    LevelHelper& attempt = LevelHelper::Instance();
    if (std::exchange(attempt.lastMoveCount, remainMoves) != remainMoves && std::exchange(attempt.isInvialeMove, true))
        ++attempt.invalidMatchStep;
}

} // namespace

// There is nothing to wait for here; the co_return is what makes the body a routine.
Routine LevelRule::BeginTurn()
{
    Project::onStartWaitingNextMove.Raise();
    reactions_.Arm();
    co_return;
}

Routine LevelRule::WaitForMove()
{
    Log("Enter Post Wait");
    // Both timers are local, so they start afresh whenever the mode is entered, and the hint needs
    // more than 6 seconds within one stay.
    IdleTimer hint{kIdleSecondsBeforeHint};
    IdleTimer solutionCheck{kSecondsBetweenSolutionChecks};
    while (GetMode() == PlayingMode::Wait) {
        // A move that is under way comes first: were the booster called off, that move would never be checked.
        if (!matching && !SessionInfo::current->mBooster.empty()) {
            Log("Goto Booster From Wait");
            co_yield PlayingMode::Booster;
        }
        if (hint.IsDue())
            showTheBestHelper();
        // IsDue comes first and restarts the timer even while a move is being resolved. That check
        // is then skipped, and the next one follows 1.5 seconds later. The search of the board
        // comes last, so it does not run every frame.
        if (solutionCheck.IsDue() && !matching && !IsThereAnySolutions()) {
            Log("Go to Shuffle From Post Wait");
            co_yield PlayingMode::Shuffle;
        }
        co_yield NextFrame{};
    }
    Log("Goto next mode:{}", EnumName(GetMode()));
    // The loop ended because the mode was changed from outside; yielding it hands that mode to the
    // pipeline.
    co_yield GetMode();
}

Routine LevelRule::RunBoosters()
{
    const Handle<BoosterAssistant> assistant = BoosterAssistant::main;
    // A flag left from an earlier cancelled booster would send this one back to Wait.
    assistant->CancelBooster = false;
    Log("Prepare Booster");
    co_yield StartRoutine(assistant->Run(SessionInfo::current->mBooster));

    EventBusManager::Fire(EventManagerType::BoosterOver);
    // The queue is emptied after a cancel as well, or WaitForMove would return here at once.
    SessionInfo::current->mBooster.clear();
    FieldAssistant::main->RemoveBooster();
    if (assistant->CancelBooster) {
        Log("Cancle Booster");
        co_yield PlayingMode::Wait;
    }
    LevelHelper::Instance().isUseBooster = false;
    Log("Use Booster");
    // A used booster takes the same path as a tap from here on, so the board settles and the goals
    // are checked. A cancelled one skips all that.
    co_yield PlayingMode::Matching;
}

Routine LevelRule::FollowMove()
{
    // KeepColumnsFilled in SessionAssistant fills no column until this is set.
    SessionInfo::current->beginGravity = true;
    PlaySound(Sound::GroupCleared);
    co_yield PlayingMode::Reaction;
}

Routine LevelRule::RunReactions()
{
    // The reactions must not run until these waits are over, and the goals are checked after the
    // reactions, so that what those bring about counts for this move.
    co_yield Settling::WaitForDyingPieces();
    co_yield Settling::WaitForIngredint();
    co_yield Settling::WaitHydrantFire();
    reactions_.RunIfDue();
    co_yield PlayingMode::TargetChecking;
}

Routine LevelRule::CheckMovesLeft()
{
    const bool lost = SessionInfo::current->OutOfLimit();
    if (lost)
        Log("Go to Lose");
    else
        Log("Go to Wait");
    // Even with moves left the way to Wait leads through Shuffle, where EnsureAMove sees to it
    // that there is something to tap.
    co_yield lost ? PlayingMode::YouLose : PlayingMode::Shuffle;
}

Routine LevelRule::EnsureAMove()
{
    co_yield NextFrame{};
    SessionInfo& session = *SessionInfo::current;
    Log("moveCount:{},isthereAnyMoves:{},isCompleteTarget{}:", RemainMoves, IsThereAnyMoves(),
        session.IsCompleteTarget());
    // Spent moves or met goals make a shuffle pointless, so both are ruled out before the wait,
    // and the goals are asked about again after it.
    if (!IsThereAnyMoves() && !session.OutOfLimit() && !session.IsCompleteTarget()) {
        // The chips that are still on their way may bring a move.
        Log("waiting global shuffling or combinating");
        co_yield While{[this] { return shuffling || combinating; }};
        Log("waiting simpleChip Falling down");
        co_yield Settling::WaitForChips();
        if (IsThereAnyMoves() || session.IsCompleteTarget()) {
            Log("Goto mode  PlayingMode.TargetChecking");
            // Falling chips may have met the goals, so the check starts over instead of going to
            // Wait. If they only brought a move, the round comes back here and skips this block.
            co_yield PlayingMode::TargetChecking;
        }

        Log("Start shuffle");
        co_yield Shuffle(false);
        // This asks for any move at all, which is less than IsThereAnyMoves demands.
        if (!IsThereAnySolutions()) {
            Log("After shuffle, still no any solution");
            // Must be set before the yield, as Lose reads it to choose its panel.
            gameFailedAfterShuffle = true;
            co_yield PlayingMode::YouLose;
        }
    }
    co_yield FinishTurn();
    co_yield PlayingMode::Wait;
}

Routine LevelRule::FinishTurn()
{
    // The boosters and the move count are handled at the end of the frame, just before the mode
    // turns to Wait.
    co_yield EndOfFrame{};
    if (WinStreekMgr::Instance().isActiveStart())
        AddRestBooster(*SessionInfo::current);
    JudgeLastMove(RemainMoves);
}

} // namespace lorimel
