/*
 * Forwards the calls of a handle to the TweenRun that it shares with its copies, so a setting made
 * through one handle shows in them all. The setters go through Assign, which ignores an empty
 * handle and returns a handle to the same run for chaining. A Sequence is a handle too, whose run
 * takes other runs as steps.
 */
#include "engine/animation/tween/Tween.h"

#include "engine/animation/tween/TweenRun.h"

namespace lorimel {

namespace {

template <class Member, class Value>
Tween Assign(const std::shared_ptr<TweenRun>& run, Member TweenRun::* member, Value value)
{
    if (run)
        (*run).*member = std::move(value);
    return Tween{run};
}

} // namespace

Tween Tween::Eased(Ease ease) const
{
    // A curve wins over an ease when both are set, so an earlier one has to go.
    Assign(run_, &TweenRun::curve, std::nullopt);
    return Assign(run_, &TweenRun::ease, ease);
}

Tween Tween::Eased(const Curve& curve) const
{
    return Assign(run_, &TweenRun::curve, curve);
}

Tween Tween::Delayed(float seconds) const
{
    return Assign(run_, &TweenRun::delay, std::max(seconds, 0.0f));
}

Tween Tween::Looped(int times, Loop loop) const
{
    Assign(run_, &TweenRun::loop, loop);
    // Zero would mean no cycle at all, so it plays once; negative counts are endless.
    return Assign(run_, &TweenRun::loops, times == 0 ? 1 : times);
}

Tween Tween::Unscaled(bool unscaled) const
{
    return Assign(run_, &TweenRun::unscaled, unscaled);
}

Tween Tween::BoundTo(const Handle<Object>& target) const
{
    return Assign(run_, &TweenRun::target, target);
}

Tween Tween::OnStart(Callback callback) const
{
    return Assign(run_, &TweenRun::onStart, std::move(callback));
}

Tween Tween::OnUpdate(Callback callback) const
{
    return Assign(run_, &TweenRun::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const
{
    return Assign(run_, &TweenRun::onComplete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const
{
    return Assign(run_, &TweenRun::onKill, std::move(callback));
}

bool Tween::IsActive() const
{
    return run_ && run_->IsActive();
}

bool Tween::IsPlaying() const
{
    return IsActive() && !run_->paused;
}

float Tween::TotalSeconds() const
{
    return run_ ? run_->TotalSeconds() : 0;
}

void Tween::Pause() const
{
    Assign(run_, &TweenRun::paused, true);
}

void Tween::Resume() const
{
    Assign(run_, &TweenRun::paused, false);
}

void Tween::Complete() const
{
    // Copied, here and below: a callback may overwrite the handle that it was reached through.
    if (const auto run = run_)
        run->Complete();
}

void Tween::Kill() const
{
    if (const auto run = run_)
        run->Kill();
}

Until Tween::AsWait() const
{
    // Holds a handle of its own, and ends as well when the tween is killed or its target dies.
    return {[tween = *this] { return !tween.IsActive(); }};
}

// Starts with no length; added steps make it longer.
Sequence::Sequence() : Tween(TweenRun::Start(0)) {}

Sequence Sequence::Then(const Tween& tween) const
{
    run_->Append(tween.run_);
    return *this;
}

Sequence Sequence::With(const Tween& tween) const
{
    // After steps of 0.5 and 0.2 seconds by Then, this one starts at 0.5. At leaves that mark
    // alone.
    run_->Join(tween.run_);
    return *this;
}

Sequence Sequence::At(float seconds, const Tween& tween) const
{
    run_->Adopt(seconds, tween.run_);
    return *this;
}

Sequence Sequence::Wait(float seconds) const
{
    // An empty run takes up the time.
    return Then(Tween{TweenRun::Start(seconds)});
}

Sequence Sequence::Call(Callback callback) const
{
    // A run without length completes as soon as the timeline reaches it.
    return Then(Tween{TweenRun::Start(0)}.OnComplete(std::move(callback)));
}

Sequence Sequence::CallAt(float seconds, Callback callback) const
{
    return At(seconds, Tween{TweenRun::Start(0)}.OnComplete(std::move(callback)));
}

} // namespace lorimel
