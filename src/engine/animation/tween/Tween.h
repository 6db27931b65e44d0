#pragma once

#include "engine/animation/Ease.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>

namespace lorimel {

class Curve;
class TweenRun;

enum class Loop { Restart, PingPong };

/// A handle to a change in progress, made by one of the calls in Tweens.h. The tween plays whether or not a handle
/// is kept, and is killed once it completes or its target dies. An empty or killed handle ignores every call.
/// A routine waits for the end with `co_yield tween`.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenRun> run) : run_(std::move(run)) {}

    /// OutQuad unless told otherwise. A curve is read over its whole length.
    Tween Eased(Ease ease) const;
    Tween Eased(const Curve& curve) const;
    Tween Delayed(float seconds) const;
    Tween Looped(int times = kForever, Loop loop = Loop::Restart) const;
    Tween Unscaled(bool unscaled = true) const;

    /// Makes it die with `target`, and answer to Tweens::Kill(target) and its kin.
    Tween BoundTo(const Handle<Object>& target) const;

    /// Each replaces the callback set before. OnKill also follows OnComplete, and runs when the target has died.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    Tween OnKill(Callback callback) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;

    /// With its delay and loops; infinite for an endless one.
    float TotalSeconds() const;

    void Pause() const;
    void Resume() const;

    /// Jumps to the end and runs the callbacks. An endless tween goes on.
    void Complete() const;
    void Kill() const;

    Until AsWait() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenRun> run_;
};

/// Tweens on one timeline. Configure each before adding it; from then on only the sequence controls it.
///
///     Sequence{}.Then(Tweens::Scale(tick, 2, 0.2f)).With(Tweens::Fade(tick, 1, 0.1f)).Wait(1).Call(done);
///
/// Making one starts it, so a member that remembers a sequence is a plain Tween.
class Sequence : public Tween {
public:
    Sequence();

    /// After everything added so far.
    Sequence Then(const Tween& tween) const;

    /// Together with what was last added by Then, Wait or Call.
    Sequence With(const Tween& tween) const;
    Sequence At(float seconds, const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback callback) const;
    Sequence CallAt(float seconds, Callback callback) const;
};

} // namespace lorimel
