#pragma once

#include "engine/object/Asset.h"
#include "engine/object/Handle.h"

#include <optional>

namespace lorimel {

class AudioClip;
class AudioSource;
class SceneObject;

/// One clip that the `AudioManager` is playing. Its fades run in real time.
class Audio {
public:
    enum class AudioType { Music, Sound };

    /// Starts at once, fading in from silence. With a `sourceTransform` the sound comes from that object.
    Audio(AudioType type, AssetRef<AudioClip> clip, bool loop, bool persist, float volume, float fadeInValue,
          float fadeOutValue, const Handle<SceneObject>& sourceTransform);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    int AudioID() const { return audioID_; }
    const AssetRef<AudioClip>& Clip() const { return initClip_; }
    const Handle<AudioSource>& Source() const { return audioSource_; }
    float Volume() const { return volume_; }
    bool Playing() const { return playing_; }
    bool Paused() const { return paused_; }
    bool Stopping() const { return stopping_; }
    /// Whether it has had a frame yet.
    bool Activated() const { return activated_; }

    void Play() { Play(initTargetVolume_); }
    void Play(float volume);
    /// Fades out, then stops.
    void Stop();
    void Pause();
    void Resume();
    void UnPause() { Resume(); }

    void SetVolume(float volume);
    void SetVolume(float volume, float fadeSeconds) { SetVolume(volume, fadeSeconds, volume_); }
    void SetVolume(float volume, float fadeSeconds, float startVolume);
    void SetPitch(float pitch);
    void Set3DMinDistance(float min);
    void Set3DMaxDistance(float max);
    void Set3DDistances(float min, float max);

    /// The manager's call for each frame.
    void Update();

    bool persist; ///< Music that survives scene loads.
    float fadeInSeconds;
    float fadeOutSeconds;

private:
    void CreateAudiosource();
    void StartFade(float from, float to);
    void AdvanceFade();

    static inline int audioCounter_ = 0;

    int audioID_ = audioCounter_++;
    AudioType audioType_;
    AssetRef<AudioClip> initClip_;
    Handle<SceneObject> sourceTransform_;
    Handle<AudioSource> audioSource_;
    bool loop_;

    float initTargetVolume_;
    float volume_ = 0;
    float targetVolume_ = 0;
    float onFadeStartVolume_ = 0;
    float fadeInterpolater_ = 0;
    std::optional<float> tempFadeSeconds_;

    bool playing_ = false;
    bool paused_ = false;
    bool stopping_ = false;
    bool activated_ = false;
};

} // namespace lorimel
