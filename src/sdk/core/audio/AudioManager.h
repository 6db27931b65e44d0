#pragma once

#include "engine/core/Checked.h"
#include "sdk/core/Manager.h"
#include "sdk/core/audio/Audio.h"

#include <list>
#include <string>

namespace lorimel {

/// Plays music and sounds, each as an `Audio` with an id, until it ends, has faded out, or a scene is loaded.
/// What the look-ups give is not to be kept; keep the id.
class AudioManager final : public Manager<AudioManager> {
public:
    static constexpr std::string_view kObjectName = "AudioManager";
    static constexpr int kNoAudio = -1;
    /// As a fade-out time: each entry takes its own.
    static constexpr float kOwnFade = -1;

    static inline float globalVolume = 1;
    static inline float globalMusicVolume = 1;
    static inline float globalSoundsVolume = 1;
    /// Whether a clip that is playing already is left to itself instead of started again.
    static inline bool ignoreDuplicateMusic = false;
    static inline bool ignoreDuplicateSounds = false;

    /// Music that is switched off is paused, and goes on when switched on again.
    static bool MusicClose() { return musicClose_; }
    static void SetMusicClose(bool close);
    /// Sounds that are switched off are stopped for good.
    static bool SoundClose() { return soundClose_; }
    static void SetSoundClose(bool close);

    /// Fades out whatever music is playing while this fades in.
    static int PlayMusic(const AssetRef<AudioClip>& clip, float volume = 1, bool loop = false, bool persist = false,
                         float fadeInSeconds = 1, float fadeOutSeconds = 1, float currentMusicFadeOutSeconds = kOwnFade,
                         const Handle<SceneObject>& sourceTransform = {});
    /// `kNoAudio` while sounds are switched off.
    static int PlaySound(const AssetRef<AudioClip>& clip, float volume = 1, bool loop = false,
                         const Handle<SceneObject>& sourceTransform = {}, float pitch = 1);
    /// At full volume, from the manager's own object.
    static int PlaySound(const AssetRef<AudioClip>& clip, bool loop, float pitch = 1)
    {
        return PlaySound(clip, 1.0f, loop, {}, pitch);
    }
    /// Plays a packaged clip.
    static int PlaySound(const std::string& soundName);

    static void StopAllMusic(float fadeOutSeconds = kOwnFade);
    static void StopAllSounds();
    static void StopSoundById(int soundId);
    static void StopAll(float fadeOutSeconds = kOwnFade);

    static void PauseAllMusic();
    static void PauseAllSounds();
    static void PauseAll();
    /// Does nothing while music is switched off.
    static void ResumeAllMusic();
    static void ResumeAllSounds();
    static void ResumeAll();

    static Checked<Audio> GetMusicAudio(int id);
    static Checked<Audio> GetSoundAudio(int id);
    static Checked<Audio> GetAudio(int id);
    static Checked<Audio> GetMusicAudio(const AssetRef<AudioClip>& clip);
    static Checked<Audio> GetSoundAudio(const AssetRef<AudioClip>& clip);
    static Checked<Audio> GetAudio(const AssetRef<AudioClip>& clip);

    /// A fresh id below 0, for a sound that is played elsewhere.
    static int GetNativeAudioId() { return nativeAudioInitID_--; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnSceneLoaded(const std::string& name);

    static inline bool musicClose_ = false;
    static inline bool soundClose_ = false;
    static inline int nativeAudioInitID_ = -100;

    std::list<Audio> musicAudio_;
    std::list<Audio> soundsAudio_;
};

} // namespace lorimel
