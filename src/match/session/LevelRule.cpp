/*
 * Drives a level as a chain of playing modes, beside a status check and an input loop. Session
 * opens the board, then steps one SessionPipeline at a time; each runs a pre, main and post stage,
 * and the first mode other than NA that it yields replaces it with the pipeline of that mode. The
 * level ends when a pipeline finishes without naming a next mode.
 */
#include "match/session/LevelRule.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/flow/boosters/BoosterAssistant.h"
#include "match/session/ControlAssistant.h"
#include "match/session/SessionInfo.h"
#include "match/session/rule/BoardShuffle.h"
#include "match/session/rule/LevelOpening.h"
#include "match/session/rule/RaisedFlag.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

Routine GoTo(PlayingMode mode)
{
    co_yield mode;
}

} // namespace

void LevelRule::Run()
{
    StartRoutine(Session());
    StartRoutine(StatusCheck());
    StartRoutine(ControlAssistant::main->ControlRoutine(this));
}

// A running booster may report a mode of its own, which hides mode_ from callers; without one,
// Booster itself is returned.
PlayingMode LevelRule::GetMode() const
{
    if (mode_ == PlayingMode::Booster && BoosterAssistant::main)
        return BoosterAssistant::main->boosterMode.value_or(mode_);
    return mode_;
}

void LevelRule::SetMode(PlayingMode newMode)
{
    if (GetMode() == PlayingMode::Wait)
        mode_ = newMode;
    else
        DebugUtil::LogError("You can change playing mode only when current mode is Wait");
}

void LevelRule::OnUpdate()
{
    if (Input::PointerHeld())
        skipBonus();
}

// Only raises isSkip and leaves the mode alone; a level equal to kFirstSkippableLevel already
// qualifies.
bool LevelRule::skipBonus()
{
    if (!SessionInfo::current || GetMode() != PlayingMode::Bonus ||
        SessionInfo::current->Level() < kFirstSkippableLevel)
        return false;
    isSkip = true;
    return true;
}

Routine LevelRule::Shuffle(bool immediate)
{
    Log("Shuffle Function Start");
    // Stays raised until the coroutine ends, so the glide is covered too.
    const RaisedFlag frozen{shuffling};
    BoardShuffle shuffle;
    Log("Shuffle Function, chips count:{}", shuffle.ChipCount());
    const bool found = shuffle.Deal(*this);
    // Snap runs even when no deal was found, whereas Glide runs only on success.
    if (immediate)
        shuffle.Snap();
    if (!found) {
        Log("Shuffle Function OVer ,Fail ");
    } else if (immediate) {
        Log("Shuffle Function OVer,immediate ,Sucess");
    } else {
        Log("Shuffle Function OVer,Sucess");
        co_yield shuffle.Glide();
    }
}

Routine LevelRule::Session()
{
    co_yield LevelOpening::BuildBoard();
    reactions_.Load();
    // A board without a move is dealt anew before BeginAttempt, and at once instead of by gliding.
    if (!IsThereAnySolutions()) {
        Log("After CreateField,No any solution");
        Log("Start Shuffle");
        co_yield Shuffle(true);
        Log("Finish Shuffle");
    }
    co_yield LevelOpening::BeginAttempt();

    mode_ = PlayingMode::Wait;
    SessionInfo::current->isPlaying = true;
    Log("Start Session Pipeline");
    // Everything yielded is passed on first, waits and modes alike, and only then checked for a
    // mode. Switching drops whatever the old pipeline had left. When the post stage of Gravity
    // yields Matching, for example, mode_ becomes Matching and the new pipeline starts with
    // FollowMove.
    for (Routine pipeline = SessionPipeline(mode_); pipeline.Step();) {
        co_yield pipeline.Yielded();
        const PlayingMode* next = pipeline.Yielded().As<PlayingMode>();
        if (next && *next != PlayingMode::NA) {
            mode_ = *next;
            pipeline = SessionPipeline(mode_);
        }
    }

    Log("Session Pipeline Over");
    // Lowers the flag that ControlRoutine polls, so input stops before the field is removed.
    SessionInfo::current->isPlaying = false;
    SessionInfo::current->beginGravity = false;
    FieldAssistant::main->RemoveField();
    Log("Remove Field");
    mode_ = PlayingMode::NA;
}

Routine LevelRule::SessionPipeline(PlayingMode playingMode)
{
    showTimeInterval();
    // Stepped by hand and not nested, so that the modes which they yield reach the session.
    Log("PreSessonMode: {}", EnumName(playingMode));
    Routine stages[] = {PreSessionModes(playingMode), SessionModes(playingMode), PostSessionModes(playingMode)};
    for (Routine& stage : stages) {
        if (&stage == &stages[2])
            Log("Post Session mode: {}", EnumName(playingMode));
        // A mode without work in a stage gives an empty Routine, which the first test skips.
        while (stage && stage.Step())
            co_yield stage.Yielded();
    }
}

Routine LevelRule::PreSessionModes(PlayingMode playingMode)
{
    switch (playingMode) {
    case PlayingMode::Wait:
        return BeginTurn();
    case PlayingMode::Booster:
        return RunBoosters();
    case PlayingMode::Matching:
        return FollowMove();
    case PlayingMode::Reaction:
        return RunReactions();
    case PlayingMode::TargetChecking:
        return CheckTargets();
    case PlayingMode::ResourceChecking:
        return CheckMovesLeft();
    case PlayingMode::Shuffle:
        return EnsureAMove();
    case PlayingMode::Bonus:
        return PlayBonus();
    case PlayingMode::YouWin:
        return Win();
    case PlayingMode::YouLose:
        return Lose();
    default:
        return {};
    }
}

Routine LevelRule::PostSessionModes(PlayingMode playingMode)
{
    switch (playingMode) {
    case PlayingMode::Wait:
        return WaitForMove();
    case PlayingMode::Gravity:
        return GoTo(PlayingMode::Matching);
    case PlayingMode::TargetChecking:
        return FireLeftoverBombs();
    default:
        return {};
    }
}

void LevelRule::showTimeInterval()
{
    const double now = Time::RealNow();
    // The exchange stores now and returns the previous stamp: 10 followed by 12.5 logs 2.50.
    // Session has already set mode_, so the name is the mode being entered, while the time was
    // spent before it.
    Log("mode:  {}-------------------:    {:.2f}", EnumName(mode_), now - std::exchange(lastTime_, now));
}

void LevelRule::Write(bool isError, std::string_view prefix, fmt::string_view format, fmt::format_args args)
{
    if (!Application::IsDevelopment())
        return;
    if (isError)
        DebugUtil::LogError("{}{}", prefix, fmt::vformat(format, args));
    else
        DebugUtil::Log("{}{}", prefix, fmt::vformat(format, args));
}

} // namespace lorimel
