#pragma once

#include "engine/object/Asset.h"
#include "framework/application/GlobalSystem.h"

#include <map>

namespace lorimel {

class AudioClip;

/// The game's front for music and sound. It keeps the switches of the SDK's audio manager and of the family's music
/// slot in step; playback goes to the slot.
class AudioSubSystem final : public GlobalSystem<AudioSubSystem> {
public:
    // Rows of the sound table.
    static constexpr int AudioHomeBGM = 100100;
    static constexpr int AudioToggle = 100106;
    static constexpr int AudioClose = 100107;
    static constexpr int AudioAddItem = 200004;
    static constexpr int AudioClickBubble = 200005;
    static constexpr int AudioSelectItem = 200006;
    static constexpr int AudioConfirmItem = 200007;

    bool MusicClose() const;
    void SetMusicClose(bool close);
    bool SoundClose() const;
    void SetSoundClose(bool close);

    /// Makes the saved switches take effect.
    void ApplySetting();
    void ClearMusicPool() { musicPool_.clear(); }

    void PlayMusic(int audioIndex, float volume, bool loop, bool persist, float fadeInSeconds, float fadeOutSeconds,
                   float currentMusicFadeOutSeconds);
    void PlaySound(int audioIndex, float volume = 1);
    void PlayTinyGameSoundByName(const std::string& audioName);
    void PlayHomeSoundByName(const std::string& audioName);
    void StopAllMusic();
    void StopAllSound(bool isEnable);

    /// The clip that a row of the sound table names, from the folder `path`; empty without such a row.
    AssetRef<AudioClip> LoadAudio(int audioIndex, const std::string& path) const;

private:
    std::map<int, AssetRef<AudioClip>> musicPool_;
};

} // namespace lorimel
