/*
 * Plays a clip through the component's own voice, with a volume that depends on the distance to
 * one listener shared by the sources. That volume is worked out before a start and again in late
 * updates, so it follows movement.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Immortal.h"

namespace lorimel {

namespace {

struct Listener {
    Handle<SceneObject> object;
};

} // namespace

void AudioSource::SetVolume(float volume)
{
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch)
{
    // A changed pitch makes a playing voice start its clip over.
    pitch_ = pitch;
    voice_.SetPitch(pitch);
}

void AudioSource::SetPriority(int priority)
{
    priority_ = priority;
    voice_.SetPriority(priority);
}

void AudioSource::SetListener(Handle<SceneObject> listener)
{
    Immortal<Listener>().object = std::move(listener);
}

void AudioSource::Play()
{
    if (!IsRunning())
        return;
    ApplyVolume();
    voice_.Play(clip_, loop_);
}

void AudioSource::OnEnable()
{
    if (autoplay_)
        Play();
}

void AudioSource::OnFieldsChanged()
{
    voice_.SetPitch(pitch_);
}

void AudioSource::ApplyVolume()
{
    float nearness = 1;
    if (spatialBlend_ > 0) {
        const Handle<SceneObject>& listener = Immortal<Listener>().object;
        const float distance = glm::distance(Owner().Position(), listener ? listener->Position() : kZero);
        // With a near distance of 1, a distance of 4 gives 0.25, and a blend of 0.5 then 0.625.
        // Past the far distance the level falls no further.
        if (const float counted = std::min(distance, maxDistance_); counted > minDistance_ && counted > 0)
            nearness = minDistance_ / counted;
    }
    voice_.SetVolume(volume_ * Lerp(1.0f, nearness, spatialBlend_));
}

} // namespace lorimel
