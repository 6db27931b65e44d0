/*
 * Flips the music or the sound in the shared audio object, then stores the new state in
 * Preferences.
 */
#include "screens/settings/AudioSwitches.h"

#include "engine/preferences/Preferences.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/Sound.h"

namespace lorimel {

namespace {

AubrellMusicBase& Audio()
{
    return *AubrellCommon::Instance().m_Music;
}

// Called after the switch has been applied, so the toggle sound is played under the new state.
void Remember(const char* key, bool on)
{
    Preferences::SetString(key, on ? "1" : "0");
    Preferences::Save();
    PlaySound(Sound::Toggle);
}

} // namespace

bool AudioSwitches::IsMusicOn()
{
    return !Audio().MusicClose();
}

bool AudioSwitches::IsSoundOn()
{
    return !Audio().SoundClose();
}

void AudioSwitches::ToggleMusic()
{
    // The audio object keeps the inverse, so turning music on means SetMusicClose(false) and
    // SetMusicEnable(true).
    const bool on = !IsMusicOn();
    Audio().SetMusicClose(!on);
    Audio().SetMusicEnable(on);
    Remember("MusicState", on);
}

void AudioSwitches::ToggleSound()
{
    const bool on = !IsSoundOn();
    Audio().SetSoundClose(!on);
    Audio().SetSoundEnable(on);
    Remember("SoundState", on);
}

} // namespace lorimel
