// TODO(SdkCore): connect the services that have yet to arrive.
#include "sdk/core/audio/Audio.h"

#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "sdk/core/audio/AudioManager.h"

namespace lorimel {

Audio::Audio(AudioType type, AssetRef<AudioClip> clip, bool loop, bool persist, float volume, float fadeInValue,
             float fadeOutValue, const Handle<SceneObject>& sourceTransform)
    : persist(persist),
      fadeInSeconds(fadeInValue),
      fadeOutSeconds(fadeOutValue),
      audioType_(type),
      initClip_(std::move(clip)),
      sourceTransform_(sourceTransform),
      loop_(loop),
      initTargetVolume_(volume)
{
    Play();
}

Audio::~Audio() {}

void Audio::CreateAudiosource()
{
    (void)loop_;
}

void Audio::Play(float volume)
{
    if (!audioSource_)
        CreateAudiosource();
    playing_ = true;
    StartFade(volume_, volume);
}

void Audio::Stop()
{
    stopping_ = true;
    StartFade(volume_, 0);
}

void Audio::Pause()
{
    paused_ = true;
}

void Audio::Resume()
{
    paused_ = false;
}

void Audio::SetVolume(float volume)
{
    SetVolume(volume, volume > targetVolume_ ? fadeOutSeconds : fadeInSeconds);
}

void Audio::SetVolume(float volume, float fadeSeconds, float startVolume)
{
    StartFade(startVolume, std::clamp(volume, 0.0f, 1.0f));
    tempFadeSeconds_ = fadeSeconds;
}

void Audio::SetPitch(float pitch) {}

void Audio::Set3DMinDistance(float min) {}

void Audio::Set3DMaxDistance(float max) {}

void Audio::Set3DDistances(float min, float max)
{
    Set3DMinDistance(min);
    Set3DMaxDistance(max);
}

void Audio::StartFade(float from, float to)
{
    onFadeStartVolume_ = from;
    targetVolume_ = to;
    fadeInterpolater_ = 0;
}

void Audio::AdvanceFade()
{
    if (volume_ != targetVolume_) {
        fadeInterpolater_ += Time::UnscaledDelta();
        const float seconds = tempFadeSeconds_.value_or(volume_ < targetVolume_ ? fadeInSeconds : fadeOutSeconds);
        volume_ =
            std::lerp(onFadeStartVolume_, targetVolume_, fadeInterpolater_ < seconds ? fadeInterpolater_ / seconds : 1);
    }
    if (volume_ == targetVolume_)
        tempFadeSeconds_.reset();
}

void Audio::Update()
{
    // The source goes when the object that it sounded from is destroyed, and that ends the entry.
    if (!audioSource_) {
        playing_ = paused_ = false;
        return;
    }
    activated_ = true;
    AdvanceFade();
    (void)audioType_;

    if (volume_ == 0 && stopping_) {
        stopping_ = playing_ = paused_ = false;
    }
}

} // namespace lorimel
