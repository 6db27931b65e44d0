/*
 * Steps one strike from launch to completion: Logic waits, flies by the chosen method, raises
 * onReach, then lets Death and the arrival clip finish before isComplete_ is set. FlyByItself asks
 * the subclass for a position each frame, while MoveToTarget leaves the flight to MoveAnimator.
 */
#include "match/pieces/strikes/StrikeEffect.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/time/Time.h"
#include "gamedata/family/Sound.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/content/GravityLock.h"
#include "match/board/scene/MoveAnimator.h"

namespace lorimel {
namespace {

/// It lingers this long before it leaves, and after it arrives.
constexpr float kPauseSeconds = 0.1f;
constexpr float kArrivalDistance = 1e-4f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseUpSeconds = 0.1f;
constexpr float kPulseDownSeconds = 0.08f;

} // namespace

Routine StrikeEffect::Logic()
{
    std::optional<GravityLock> lock;
    if (gravityLocker)
        lock.emplace(this);

    BeginPhase("OnAwake");
    Owner().SetLocalScale(1);
    co_yield Seconds{kPauseSeconds};

    // Taken after the pause, so that a strike moved meanwhile starts from where it is.
    startPosition_ = Owner().Position();
    co_yield isUseSelfEffect ? FlyByItself() : MoveToTarget(targetPosition);

    BeginPhase("OnDeath");
    Sequence{}
        .Then(Tweens::Scale(this, kPulseScale, kPulseUpSeconds))
        .Then(Tweens::Scale(this, 1, kPulseDownSeconds))
        .BoundTo(this);
    co_yield Seconds{kPauseSeconds};

    // Guarded so that a failing handler does not stop the routine short of isComplete_.
    Guard([this] { onReach.Raise(); });
    // Released after the handlers have acted, but before Death and the clip are waited for.
    lock.reset();
    co_yield Death();
    co_yield While{[this] { return animator_ && animator_->IsPlaying(); }};
    isComplete_ = true;
}

Routine StrikeEffect::FlyByItself()
{
    // A followed target refreshes targetPosition each frame; if it is gone, the flight goes on to
    // its last known position.
    while (true) {
        if (target)
            targetPosition = target->Position();
        const Vec3 position = GetNewPosition(targetPosition);
        if (glm::distance(position, targetPosition) < kArrivalDistance)
            break;
        Owner().SetPosition(position + kUp * Time::Delta());
        co_yield NextFrame{};
    }
    Owner().SetPosition(targetPosition);
}

Routine StrikeEffect::MoveToTarget(Vec3 destination)
{
    PlaySound(Sound::PieceFlies);
    co_yield Seconds{MoveAnimator::main->PlayCollectionEffect(OwnerHandle(), startPosition_, destination)};
}

Routine StrikeEffect::Death()
{
    co_return;
}

void StrikeEffect::BeginPhase(const std::string& name)
{
    if (animator_)
        animator_->Play(name);
    if (const Handle<SceneObject> leftBehind = Owner().Find(name)) {
        leftBehind->SetParent(Owner().Parent());
        leftBehind->SetActive(true);
    }
}

} // namespace lorimel
