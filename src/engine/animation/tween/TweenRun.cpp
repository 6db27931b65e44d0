/*
 * Keeps a list of live runs and moves them on in the animation phase. AdvanceAll adds the frame's
 * time to a run and calls Seek, which handles delay, loops and callbacks; Show then places one
 * cycle, through the writer or by seeking the steps. A run that a sequence has adopted leaves the
 * list, and from then on its parent moves it. Callbacks may start, kill or add runs, which is why
 * IsActive is checked again after onStart and Show.
 */
#include "engine/animation/tween/TweenRun.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/time/Time.h"

#include <limits>
#include <ranges>

namespace lorimel {

namespace {

/// Sums of frame times fall a hair short of the round number that they stand for.
constexpr double kToleranceSeconds = 1e-5;

struct Playing {
    std::vector<std::shared_ptr<TweenRun>> runs;
    bool hooked = false;
};

/// By value, since a callback may replace itself.
void Notify(Tween::Callback callback)
{
    if (callback)
        Guard(callback);
}

} // namespace

std::shared_ptr<TweenRun> TweenRun::Start(float seconds, Starter starter)
{
    auto& playing = Immortal<Playing>();
    if (!std::exchange(playing.hooked, true))
        FrameLoop::On(FramePhase::Animation, AdvanceAll);
    auto run = std::make_shared<TweenRun>();
    run->seconds_ = std::max(seconds, 0.0f);
    run->starter_ = std::move(starter);
    return playing.runs.emplace_back(std::move(run));
}

std::vector<Tween> TweenRun::Of(const Handle<Object>& target)
{
    std::vector<Tween> found;
    for (const auto& run : Immortal<Playing>().runs) {
        if (target && run->target == target && !run->adopted_ && !run->killed_)
            found.emplace_back(run);
    }
    return found;
}

std::vector<Tween> TweenRun::All()
{
    const auto& runs = Immortal<Playing>().runs;
    return {runs.begin(), runs.end()};
}

void TweenRun::AdvanceAll()
{
    auto& runs = Immortal<Playing>().runs;
    // By index, and only those here now: callbacks start more.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        TweenRun& run = *runs[i];
        if (run.adopted_)
            continue;
        // Steps are skipped above, so their own paused and unscaled flags have no effect.
        if (run.IsActive() && !run.paused)
            run.Seek(run.elapsed_ += run.unscaled ? Time::UnscaledDelta() : Time::Delta());
        if (run.completed_ || run.target.IsDead())
            run.Kill();
    }
    std::erase_if(runs, [](const auto& run) { return run->killed_ || run->adopted_; });
}

float TweenRun::TotalSeconds() const
{
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + seconds_ * static_cast<float>(loops);
}

void TweenRun::Adopt(float at, std::shared_ptr<TweenRun> step)
{
    if (!step || step->adopted_ || step.get() == this)
        return;
    step->adopted_ = true;
    // An endless step would leave no "after".
    if (step->loops < 0)
        step->loops = 1;
    // The length is read now, so a later change to the step's delay or loops would not be allowed
    // for.
    seconds_ = std::max(seconds_, at + step->TotalSeconds());
    // Steps at the same time stay in the order added.
    const auto place = std::ranges::upper_bound(steps_, at, {}, &Step::at);
    steps_.insert(place, {at, std::move(step)});
}

void TweenRun::Append(std::shared_ptr<TweenRun> step)
{
    lastAppendedAt_ = seconds_;
    Join(std::move(step));
}

void TweenRun::Complete()
{
    if (loops < 0 || adopted_ || completed_)
        return;
    Seek(TotalSeconds());
    Kill();
}

void TweenRun::Kill()
{
    // Set first, so a callback that kills the run again returns here.
    if (std::exchange(killed_, true))
        return;
    for (const Step& step : steps_)
        step.run->Kill();
    // A callback that holds its own tween would otherwise keep it for ever.
    onStart = onUpdate = onComplete = nullptr;
    Notify(std::exchange(onKill, nullptr));
}

void TweenRun::Seek(double time)
{
    const bool ends = time + kToleranceSeconds >= TotalSeconds();
    time -= delay;
    if (!IsActive() || (time < 0 && !ends && !started_))
        return;
    if (!std::exchange(started_, true)) {
        Notify(onStart);
        // Runs once, so later loops start from the same values.
        if (IsActive() && starter_ && !Guard([&] { writer_ = starter_(); }))
            Kill();
    }

    time = std::max(time, 0.0);
    // With a delay of 0.5 and three cycles of 1 second, 2.7 is 0.2 into cycle 2, counted from 0.
    const int cycle = ends ? loops - 1 : seconds_ > 0 ? static_cast<int>(time / seconds_) : 0;
    while (cycle_ < cycle) {
        // A long frame can skip cycles; each is shown to its end, so that its steps get there too.
        Show(PlaysBackwards(cycle_) ? 0 : seconds_);
        // Taken first, as Rewind sets cycle_ to 0.
        const int next = cycle_ + 1;
        if (loop == Loop::Restart)
            Rewind();
        cycle_ = next;
    }
    const float intoCycle = ends ? seconds_ : static_cast<float>(time - static_cast<double>(seconds_) * cycle);
    Show(PlaysBackwards(cycle) ? seconds_ - intoCycle : intoCycle);
    if (!IsActive())
        return;
    Notify(onUpdate);
    // completed_ is set before the callback, so Complete called from there returns at once.
    if (!std::exchange(completed_, ends) && ends)
        Notify(onComplete);
}

void TweenRun::Show(float time)
{
    if (!IsActive())
        return;
    if (writer_) {
        // A run without length goes straight to its end value.
        const float t = seconds_ > 0 ? time / seconds_ : 1;
        if (!Guard([&] { writer_(curve ? curve->Evaluate(t * curve->Length()) : Evaluate(ease, t)); }))
            Kill();
    }

    // Going backwards visits the steps in reverse, so where two drive one property the earlier
    // writes last.
    const bool forwards = time >= std::exchange(shown_, time);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // Copied, since a callback may add steps and move the vector's contents.
        const Step step = steps_[forwards ? i : steps_.size() - 1 - i];
        const bool passed = step.run->completed_ && (forwards || time >= step.at + step.run->TotalSeconds());
        if (!forwards && time < step.at)
            step.run->Rewind();
        else if (time >= step.at && !passed)
            step.run->Seek(time >= seconds_ ? step.run->TotalSeconds() : time - step.at);
    }
}

void TweenRun::Rewind()
{
    if (!started_ || !IsActive())
        return;
    // In reverse, so the first step's starting values are the ones left standing.
    for (const Step& step : steps_ | std::views::reverse)
        step.run->Rewind();
    if (writer_)
        Guard([&] { writer_(0); });
    shown_ = 0;
    cycle_ = 0;
    completed_ = false;
}

} // namespace lorimel
