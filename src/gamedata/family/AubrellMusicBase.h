/// The music and sound slot of `AubrellCommon`. The base plays nothing, and complains in the debug log.
#pragma once

#include "engine/object/Asset.h"
#include "gamedata/family/Sound.h"

#include <map>
#include <string>

namespace lorimel {

class AudioClip;

class AubrellMusicBase {
public:
    virtual ~AubrellMusicBase() = default;

    /// Lets go of the music clips loaded so far.
    virtual void ClearMusicPool() { musicPool_.clear(); }

    virtual bool MusicClose() const { return false; }
    virtual void SetMusicClose(bool closed) {}
    virtual bool SoundClose() const { return false; }
    virtual void SetSoundClose(bool closed) {}

    virtual void PlayMusic(Sound music, const MusicOptions& options = {}) { Complain(); }
    virtual void PlayMusic(const std::string& clipName) { Complain(); }
    virtual void PlaySound(Sound sound) { Complain(); }
    virtual void PlaySound(const std::string& clipName) { Complain(); }
    /// Readies a sound that is about to be played, so that it starts at once. The base does nothing.
    virtual void PrepareSound(Sound sound) {}

    /// These turn the volume up or down; what is playing goes on.
    virtual void SetMusicEnable(bool isEnable) { Complain(); }
    virtual void SetSoundEnable(bool isEnable) { Complain(); }

    virtual void StopAllMusic() { Complain(); }
    virtual void StopAllSound() { Complain(); }

    /// Empty for a sound without a row or a clip.
    virtual AssetRef<AudioClip> LoadAudio(Sound sound, bool music);

protected:
    std::map<Sound, AssetRef<AudioClip>> musicPool_;

private:
    static void Complain();
};

} // namespace lorimel
