#pragma once

#include "engine/object/Asset.h"
#include "framework/application/GlobalSystem.h"
#include "gamedata/family/Sound.h"

#include <map>

namespace lorimel {

class AudioClip;

/// The game's front for music and sound. It keeps the switches of the SDK's audio manager and of the family's music
/// slot in step; playback goes to the slot.
class AudioSubSystem final : public GlobalSystem<AudioSubSystem> {
public:
    static constexpr Sound AudioHomeBGM{100100};
    static constexpr Sound AudioToggle = Sound::Toggle;
    static constexpr Sound AudioClose = Sound::Back;
    static constexpr Sound AudioAddItem = Sound::HomeItemAdded;
    static constexpr Sound AudioClickBubble = Sound::HomeBubbleTap;
    static constexpr Sound AudioSelectItem = Sound::HomeItemSelect;
    static constexpr Sound AudioConfirmItem = Sound::HomeItemConfirm;

    bool MusicClose() const;
    void SetMusicClose(bool close);
    bool SoundClose() const;
    void SetSoundClose(bool close);

    /// Writes each switch back as it stands, so that the two agree.
    void ApplySetting();
    void ClearMusicPool();

    void PlayMusic(Sound music, const MusicOptions& options = {});
    void PlaySound(Sound sound);
    void PlayTinyGameSoundByName(const std::string& audioName);
    void PlayHomeSoundByName(const std::string& audioName) { PlayTinyGameSoundByName(audioName); }
    void StopAllMusic();
    void StopAllSound();

    /// The clip that a row of the sound table names, from the folder `path`; empty without such a row.
    AssetRef<AudioClip> LoadAudio(Sound sound, const std::string& path) const;

private:
    /// Music clips kept by id, for this subsystem alone; the music slot keeps a pool of its own.
    std::map<Sound, AssetRef<AudioClip>> musicPool_;
};

} // namespace lorimel
