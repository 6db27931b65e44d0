/*
 * Plays one clip through an engine source and moves its volume along linear fades. Stop and
 * SetVolume merely record a fade; Update, called once a frame, advances it and writes the result
 * to the source. A stop therefore takes effect in a later Update, once the volume has reached
 * zero. The playing and paused flags that Update leaves behind tell the manager when the entry can
 * go.
 */
#include "sdk/core/audio/Audio.h"

#include "engine/audio/AudioSource.h"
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

Audio::~Audio()
{
    // The source is a component of another object and would outlive this entry.
    Destroy(audioSource_);
}

void Audio::CreateAudiosource()
{
    audioSource_ =
        (sourceTransform_ ? *sourceTransform_ : AudioManager::Instance().Owner()).AddComponent<AudioSource>();
    audioSource_->SetClip(initClip_);
    audioSource_->SetLoop(loop_);
    // Silent until the first Update sets a volume, so that a fade-in does not begin with a burst.
    audioSource_->SetVolume(0);
    audioSource_->SetSpatialBlend(sourceTransform_ ? 1 : 0);
}

void Audio::Play(float volume)
{
    if (!audioSource_)
        CreateAudiosource();
    audioSource_->Play();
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
    if (audioSource_)
        audioSource_->Pause();
    paused_ = true;
}

void Audio::Resume()
{
    if (audioSource_)
        audioSource_->UnPause();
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

void Audio::SetPitch(float pitch)
{
    if (audioSource_)
        audioSource_->SetPitch(pitch);
}

void Audio::Set3DMinDistance(float min)
{
    audioSource_->SetMinDistance(min);
}

void Audio::Set3DMaxDistance(float max)
{
    audioSource_->SetMaxDistance(max);
}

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
        // A time given to SetVolume overrides the entry's own until the target is reached. From 0
        // to 0.8 over 2 seconds, the volume is 0.2 after 0.5 seconds; a time of zero goes straight
        // to the target instead of dividing by it.
        const float seconds = tempFadeSeconds_.value_or(volume_ < targetVolume_ ? fadeInSeconds : fadeOutSeconds);
        // A volume asked above 1 fades to full, and the kind's and global volumes scale from there.
        volume_ = std::clamp(
            std::lerp(onFadeStartVolume_, targetVolume_, fadeInterpolater_ < seconds ? fadeInterpolater_ / seconds : 1),
            0.0f, 1.0f);
    }
    // At 1, std::lerp returns the target exactly, which is why a test for equality can end the
    // fade.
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
    const float kindVolume =
        audioType_ == AudioType::Music ? AudioManager::globalMusicVolume : AudioManager::globalSoundsVolume;
    audioSource_->SetVolume(volume_ * kindVolume * AudioManager::globalVolume);

    // Paused entries fade too, so stopping one clears its paused flag here and lets the manager
    // drop it.
    if (volume_ == 0 && stopping_) {
        audioSource_->Stop();
        stopping_ = playing_ = paused_ = false;
    }
    // Out of focus the flag keeps its last value, so a source that falls silent meanwhile does not
    // count as ended.
    if (Application::IsFocused())
        playing_ = audioSource_->IsPlaying();
}

} // namespace lorimel
