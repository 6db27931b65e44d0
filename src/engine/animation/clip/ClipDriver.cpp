/*
 * Keeps the time of one clip, poses the object's tree through a Rig and sends the clip's events.
 * Start, Stop and SetClipTime change take_; Advance and FireEventsDue compare it after calling
 * out, and give up when a pose or an event has replaced what they were working on. Time and event
 * numbers run on through loops and are wrapped where they are used.
 */
#include "engine/animation/clip/ClipDriver.h"

#include "engine/animation/clip/Rig.h"
#include "engine/core/Log.h"

namespace lorimel {

namespace {

/// Sums of frame times fall a hair short of the round number that they stand for.
constexpr double kToleranceSeconds = 1e-5;

/// When the event of that number is due, counting through all cycles; nothing when there is no such event.
std::optional<double> EventTime(const AnimationClip& clip, bool loop, std::size_t number)
{
    const auto& events = clip.Events();
    if (events.empty() || (!loop && number >= events.size()))
        return std::nullopt;
    // With events at 0.2 and 0.7 in a loop of 1 second, number 3 is the second event of cycle 1: 1
    // + 0.7 = 1.7.
    const std::size_t cycle = number / events.size();
    return static_cast<double>(cycle) * clip.Length() + events[number % events.size()].time;
}

} // namespace

ClipDriver::ClipDriver(float blendSeconds) : blend_(blendSeconds) {}

ClipDriver::~ClipDriver() = default;

float ClipDriver::NormalizedTime() const
{
    if (!clip_)
        return 0;
    return clip_->Length() > 0 ? ClipTime() / clip_->Length() : 1;
}

void ClipDriver::Start(const AssetRef<AnimationClip>& clip, bool loop, float fromSeconds)
{
    if (!rig_)
        rig_ = std::make_unique<Rig>();
    if (playing_)
        rig_->ReleaseClip();
    // Has to come before clip_ is replaced: with no earlier clip there is nothing to blend from.
    blendLeft_ = clip_ ? blend_ : 0;
    clip_ = clip;
    loop_ = loop && clip->Length() > 0;
    playing_ = true;
    rig_->Bind(Owner(), *clip_);
    Wake();
    SetClipTime(fromSeconds);
}

void ClipDriver::Stop()
{
    ++take_;
    clip_ = nullptr;
    time_ = 0;
    if (std::exchange(playing_, false))
        rig_->ReleaseClip();
    if (rig_)
        rig_->Settle();
}

void ClipDriver::ReleasePose()
{
    if (rig_)
        rig_->ReleaseAll();
}

void ClipDriver::SetClipTime(float seconds)
{
    if (!clip_)
        return;
    ++take_;
    time_ = std::max(seconds, 0.0f);
    eventsFired_ = 0;
    // Skips events before the new time; one exactly on it still fires. value_or ends the loop when
    // no event is left.
    while (EventTime(*clip_, loop_, eventsFired_).value_or(time_) < time_)
        ++eventsFired_;
    ShowPose();
}

void ClipDriver::Advance(float seconds)
{
    if (!playing_)
        return;
    time_ = std::max(time_ + seconds, 0.0);
    const bool ends = !loop_ && time_ + kToleranceSeconds >= clip_->Length();
    if (ends)
        time_ = clip_->Length();
    // At the end the blend is cut, so that the last pose shows in full.
    blendLeft_ = ends ? 0 : blendLeft_ - std::abs(seconds);

    const unsigned take = take_;
    ShowPose();
    if (take != take_)
        return;
    // Before the last events, so that one of them that hides the object finds the clip complete.
    playing_ = !ends;
    if (FireEventsDue() && ends)
        OnClipEnded();
}

void ClipDriver::ShowPose()
{
    const AssetRef<AnimationClip> clip = clip_;
    const double time = loop_ ? std::fmod(time_, clip->Length()) : time_;
    // With a blend of 0.2 seconds and 0.05 left, the clip has a share of 1 - 0.25 = 0.75.
    rig_->Pose(*clip, static_cast<float>(time), blendLeft_ > 0 ? 1 - blendLeft_ / blend_ : 1);
}

bool ClipDriver::FireEventsDue()
{
    const AssetRef<AnimationClip> clip = clip_;
    const unsigned take = take_;
    while (take == take_) {
        const std::optional<double> due = EventTime(*clip, loop_, eventsFired_);
        if (!due || *due > time_ + kToleranceSeconds)
            return true;
        // Counted before the call, so that a receiver that calls Advance does not fire it again,
        // and a clip that it starts keeps its own count.
        const AnimationClip::Event& event = clip->Events()[eventsFired_++ % clip->Events().size()];
        Guard([&] {
            const Handle<SceneObject> receiver = event.path.empty() ? OwnerHandle() : Owner().Find(event.path);
            if (!receiver || !receiver->SendMessage(event.method, event.arguments))
                Log::Warning("{}: nothing receives {} of clip {}", Owner().Path(), event.method, clip->Name());
        });
    }
    return false;
}

bool ClipDriver::Animate(float seconds)
{
    Advance(seconds * speed_);
    return playing_;
}

void ClipDriver::OnDisable()
{
    if (!Owner().ActiveInHierarchy() && !IsDoomed())
        Stop();
}

} // namespace lorimel
