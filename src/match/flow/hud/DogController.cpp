#include "match/flow/hud/DogController.h"

#include "engine/animation/clip/SkeletonPlayer.h"
#include "engine/core/Random.h"
#include "framework/events/EventBusManager.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

namespace {

/// He idles happily three times in four.
constexpr float kStandChance = 0.25f;
/// A passing mood gives way this long before its end, which leaves time to blend.
constexpr float kOverlapSeconds = 0.1f;

bool IsLasting(DogAnimation mood)
{
    return mood == DogAnimation::enjoy || mood == DogAnimation::fail || mood == DogAnimation::fear;
}

} // namespace

void DogController::OnStart()
{
    dogSkeleton_ = Owner().Require("bg/DogCanvas/dog")->GetComponentInChildren<SkeletonPlayer>();
    EventBusManager::Subscribe(EventManagerType::DogAnimationChange, this, &DogController::DogAnimationChange);
    // A new attempt is no reason to go on moping about the last.
    EventBusManager::Subscribe(EventManagerType::LevelCreated, this, &DogController::StartIdling);
    StartIdling();
}

void DogController::DogAnimationChange(DogAnimation mood)
{
    if (mood == DogAnimation::stand) {
        StartIdling();
        return;
    }
    if (IsShowing(mood) || (mood == DogAnimation::fear && IsShowing(DogAnimation::amazed)))
        return;

    routine_.Stop();
    if (IsLasting(mood))
        Play(mood, true);
    else
        routine_ = StartRoutine(React(mood));
}

void DogController::StartIdling()
{
    routine_.Stop();
    routine_ = StartRoutine(PlayIdleAnim());
}

Routine DogController::PlayIdleAnim()
{
    // Chance of his own, so that watching the dog does not change what falls onto the board.
    Rng whim{static_cast<std::uint64_t>(InstanceId())};
    while (Play(whim.Value() < kStandChance ? DogAnimation::stand : DogAnimation::happy, false))
        co_yield Seconds{Duration()};
}

Routine DogController::React(DogAnimation mood)
{
    if (!Play(mood, false))
        co_return;
    co_yield Seconds{Duration() - kOverlapSeconds};
    SettleDown();
}

void DogController::SettleDown()
{
    SessionInfo& session = *SessionInfo::current;
    const PlayingMode mode = session.rule ? session.rule->GetMode() : PlayingMode::NA;
    if (session.rule && session.IsCompleteTarget())
        Play(DogAnimation::enjoy, true);
    else if (!session.rule || session.GetMovesCount() > SessionInfo::kLastMoves || mode == PlayingMode::Bonus ||
             mode == PlayingMode::YouWin)
        StartIdling();
    else
        Play(mode == PlayingMode::YouLose ? DogAnimation::fail : DogAnimation::fear, true);
}

bool DogController::Play(DogAnimation mood, bool loop)
{
    return dogSkeleton_->Play(EnumName(mood), loop);
}

bool DogController::IsShowing(DogAnimation mood) const
{
    const auto& clip = dogSkeleton_->CurrentClip();
    return clip && clip->Name() == EnumName(mood);
}

float DogController::Duration() const
{
    return dogSkeleton_->CurrentClip()->Length();
}

} // namespace lorimel
