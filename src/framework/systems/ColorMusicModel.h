#pragma once

#include "gamedata/family/Sound.h"
#include "sdk/core/Manager.h"

namespace lorimel {

/// Plays music and sounds by the names of their clips, through the SDK's audio manager. A missing clip is silent.
class ColorMusicModel final : public Manager<ColorMusicModel> {
public:
    bool MusicClose() const;
    void SetMusicClose(bool close);
    bool SoundClose() const;
    void SetSoundClose(bool close);

    /// These turn the volume full up or down, and leave the switches alone.
    void SetMusicEnable(bool isEnable);
    void SetSoundEnable(bool isEnable);

    void StopAllMusic();
    void StopAllSound();

    /// From the match module's folders. A sound without a volume plays at the general one.
    void PlayWordMusic(const std::string& musicName, const MusicOptions& options = {});
    void PlayWordSound(const std::string& audioName, float volume = 0);

    /// From the home's folders.
    void PlayHomeMusic(const std::string& musicName, const MusicOptions& options = {});
    void PlayHomeSound(const std::string& audioName, float volume = 0);
};

} // namespace lorimel
