#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/core/Signal.h"
#include "match/pieces/effects/IEffect.h"

namespace lorimel {

/// An effect that flies to a target and does something there. The level waits for it until it has arrived.
///
/// Its clips "OnAwake" and "OnDeath" play at the start and on arrival. Children of those names are left behind at the
/// same moments, and must end by themselves.
class StrikeEffect : public IEffect {
    LORIMEL_DESCRIBE(StrikeEffect, IEffect, gravityLocker, isUseSelfEffect)

public:
    bool IsComplete() const override { return isComplete_; }

    void SetTarget(Handle<SceneObject> followed) { target = std::move(followed); }
    void SetTarget(Vec3 position) { targetPosition = position; }

    /// Raised once, a moment after it arrives.
    Signal<> onReach;
    /// While this lives, it is followed in place of `targetPosition`.
    Handle<SceneObject> target;
    Vec3 targetPosition = kZero;

    bool gravityLocker = true;
    /// Whether it flies by GetNewPosition, or else by MoveToTarget.
    bool isUseSelfEffect = true;

protected:
    void Launch() override { StartRoutine(Logic()); }

    /// Where it is in this frame. The flight ends when that is the target.
    virtual Vec3 GetNewPosition(Vec3 destination) = 0;
    virtual Routine MoveToTarget(Vec3 destination);
    virtual Routine Death();

    Vec3 startPosition_ = kZero;

private:
    Routine Logic();
    Routine FlyByItself();
    void BeginPhase(const std::string& name);

    bool isComplete_ = false;
};

} // namespace lorimel
