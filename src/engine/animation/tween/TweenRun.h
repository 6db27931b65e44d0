#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Tween.h"

namespace lorimel {

/// What a Tween refers to: a timeline that drives one change, or other timelines.
class TweenRun {
public:
    /// Takes the eased progress.
    using Writer = std::function<void(float)>;

    /// Reads the starting values, when the tween's delay is over.
    using Starter = std::function<Writer()>;

    /// A new run, which plays from the next animation phase on.
    static std::shared_ptr<TweenRun> Start(float seconds, Starter starter = {});

    /// The runs that no sequence has taken over, and that are bound to `target`.
    static std::vector<Tween> Of(const Handle<Object>& target);
    static std::vector<Tween> All();

    float TotalSeconds() const;
    bool IsActive() const { return !killed_ && !target.IsDead(); }

    void Adopt(float at, std::shared_ptr<TweenRun> step);
    void Append(std::shared_ptr<TweenRun> step);
    void Join(std::shared_ptr<TweenRun> step) { Adopt(lastAppendedAt_, std::move(step)); }

    void Complete();
    void Kill();

    Handle<Object> target;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    bool paused = false;
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    Tween::Callback onKill;

private:
    struct Step {
        float at;
        std::shared_ptr<TweenRun> run;
    };

    static void AdvanceAll();

    /// Goes to a moment of the whole run, delay and loops included.
    void Seek(double time);

    /// Goes to a moment of one cycle.
    void Show(float time);
    void Rewind();
    bool PlaysBackwards(int cycle) const { return loop == Loop::PingPong && cycle % 2 == 1; }

    float seconds_ = 0;
    Starter starter_;
    Writer writer_;
    std::vector<Step> steps_;
    float lastAppendedAt_ = 0;

    double elapsed_ = 0;
    float shown_ = 0;
    int cycle_ = 0;
    bool adopted_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

} // namespace lorimel
