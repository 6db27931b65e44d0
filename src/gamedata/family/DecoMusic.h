/// This game's music slot: music plays through the audio manager, effects through the device's sound pool.
#pragma once

#include "engine/core/Signal.h"
#include "gamedata/family/AubrellMusicBase.h"

namespace lorimel {

class DecoMusic final : public AubrellMusicBase {
public:
    /// With the name of each sound effect that is asked for, whether or not sound is switched on.
    static Signal<const std::string&>& SoundPlayed();

    bool MusicClose() const override;
    void SetMusicClose(bool closed) override;
    bool SoundClose() const override;
    void SetSoundClose(bool closed) override;

    void PlayMusic(Sound music, const MusicOptions& options = {}) override;
    void PlayMusic(const std::string& clipName) override;
    void PlaySound(Sound sound) override;
    void PlaySound(const std::string& clipName) override;
    void PrepareSound(Sound sound) override;

    void SetMusicEnable(bool isEnable) override;
    void SetSoundEnable(bool isEnable) override;
    void StopAllMusic() override;
    void StopAllSound() override;

    AssetRef<AudioClip> LoadAudio(Sound sound, bool music) override;
    static AssetRef<AudioClip> LoadAudio(const std::string& clipName, bool music);
    /// Empty for a sound without a row.
    static std::string GetAudioName(Sound sound);
};

} // namespace lorimel
