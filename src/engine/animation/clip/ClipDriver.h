#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/clip/ClipSet.h"

namespace lorimel {

class Rig;

/// Plays one clip at a time on its object's tree and fires the clip's events, drawn or not.
///
/// A clip shows its first pose as soon as it is started. One that runs to its end leaves its last pose; one that is
/// cut short puts back what it had moved. Disabling the component pauses it, and switching the object off stops it.
class ClipDriver : public Animated {
    LORIMEL_DESCRIBE(ClipDriver, Animated, speed_, blend_)

public:
    ~ClipDriver() override;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    /// The clip last started, also after its end; empty before the first and after a stop.
    const AssetRef<AnimationClip>& CurrentClip() const { return clip_; }
    bool IsPlaying() const { return playing_; }

    /// Seconds into the current clip, counting on through loops.
    float ClipTime() const { return static_cast<float>(time_); }

    /// The same in lengths of the clip: 1 at its end.
    float NormalizedTime() const;

    /// Jumps there, without the events on the way.
    void SetClipTime(float seconds);

    /// Plays on by hand, with events.
    void Advance(float seconds);
    void Stop();

protected:
    explicit ClipDriver(float blendSeconds = 0);

    void Start(const AssetRef<AnimationClip>& clip, bool loop, float fromSeconds = 0);

    /// Makes the next Start or Stop put back everything that any clip has moved.
    void ReleasePose();

    /// After the last event of a clip that ran to its end.
    virtual void OnClipEnded() {}

    bool Animate(float seconds) override;
    void OnDisable() override;

private:
    void ShowPose();

    /// False when an event started or stopped a clip.
    bool FireEventsDue();

    float speed_ = 1;
    /// Seconds over which a clip takes over from the pose before it.
    float blend_;

    std::unique_ptr<Rig> rig_;
    AssetRef<AnimationClip> clip_;
    double time_ = 0;
    float blendLeft_ = 0;
    /// Counted through all cycles.
    std::size_t eventsFired_ = 0;
    unsigned take_ = 0;
    bool loop_ = false;
    bool playing_ = false;
};

} // namespace lorimel
