#include "engine/audio/Voice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"

#include <cmath>

namespace lorimel {

void Voice::PlayOnce(const AssetRef<AudioClip>& clip, float volume)
{
    if (clip)
        AudioDevice::Play(*clip, volume, 1, false, kDefaultPriority);
}

void Voice::Play(const AssetRef<AudioClip>& clip, bool loop)
{
    // Copied, since it may be the one that Stop lets go of.
    AssetRef<AudioClip> next = clip;
    Stop();
    clip_ = std::move(next);
    loop_ = loop;
    playedBefore_ = 0;
    resumedAt_ = Time::UnscaledNow();
    if (clip_)
        ticket_ = AudioDevice::Play(*clip_, volume_, pitch_, loop_, priority_);
}

void Voice::Stop()
{
    // The device lags behind the frames, so the tail of a clip that is over by our count may still be sounding.
    if (!IsOver())
        AudioDevice::Stop(ticket_);
    ticket_ = 0;
    clip_ = nullptr;
    paused_ = false;
}

void Voice::Pause()
{
    if (!IsPlaying())
        return;
    playedBefore_ = Played();
    paused_ = true;
    AudioDevice::SetPaused(ticket_, true);
}

void Voice::Resume()
{
    if (!std::exchange(paused_, false))
        return;
    resumedAt_ = Time::UnscaledNow();
    AudioDevice::SetPaused(ticket_, false);
}

float Voice::Position() const
{
    return IsOver() || clip_->Length() <= 0 ? 0 : static_cast<float>(std::fmod(Played(), clip_->Length()));
}

void Voice::SetVolume(float volume)
{
    if (std::exchange(volume_, volume) != volume)
        AudioDevice::SetVolume(ticket_, volume);
}

void Voice::SetPitch(float pitch)
{
    const bool playing = IsPlaying();
    if (std::exchange(pitch_, pitch) != pitch && playing)
        Play(clip_, loop_);
}

void Voice::SetPriority(int priority)
{
    priority_ = priority;
    AudioDevice::SetPriority(ticket_, priority);
}

double Voice::Played() const
{
    return playedBefore_ + (paused_ ? 0 : (Time::UnscaledNow() - resumedAt_) * pitch_);
}

} // namespace lorimel
