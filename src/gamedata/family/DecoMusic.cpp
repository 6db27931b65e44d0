/*
 * Turns sound ids and clip names into playback. An id is first looked up in the sound table; music
 * then becomes a loaded clip for `AudioManager`, while an effect goes by its name to the native
 * bridge. The switches and volumes are kept by `AudioManager`, and this class only passes them on.
 * Playing or preparing by id catches exceptions and logs them, so a sound that fails does not stop
 * the caller.
 */
#include "gamedata/family/DecoMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Immortal.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GeneralTables.h"
#include "match/board/MatchPropertyConfig.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TableManager.h"
#include "sdk/core/audio/AudioManager.h"
#include "sdk/core/audio/SoundPool.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

namespace {

Checked<const TableGlobal_Sound> RowOf(Sound sound)
{
    return CachedTable<TableGlobal_Sound>::Find(static_cast<int>(sound));
}

} // namespace

bool DecoMusic::MusicClose() const
{
    return AudioManager::MusicClose();
}

void DecoMusic::SetMusicClose(bool closed)
{
    AudioManager::SetMusicClose(closed);
}

bool DecoMusic::SoundClose() const
{
    return AudioManager::SoundClose();
}

void DecoMusic::SetSoundClose(bool closed)
{
    AudioManager::SetSoundClose(closed);
}

void DecoMusic::PlayMusic(Sound music, const MusicOptions& options)
{
    try {
        // A reference into the pool: the load below fills the entry itself, and the next request
        // for this id skips the load. If the load gives nothing, the entry stays empty and a later
        // call tries again.
        AssetRef<AudioClip>& clip = musicPool_[music];
        if (!clip)
            clip = LoadAudio(music, true);
        if (!clip)
            return;
        const int id =
            AudioManager::PlayMusic(clip, options.volume, options.loop, options.persist, options.fadeInSeconds,
                                    options.fadeOutSeconds, options.currentMusicFadeOutSeconds);

        // The highest priority: however many effects play at once, none takes the music's voice.
        AudioManager::GetAudio(id)->Source()->SetPriority(0);
    } catch (const std::exception& error) {
        DebugUtil::Log("play music {}", error.what());
    }
}

// Takes a name instead of a table id and goes past `musicPool_`, so the clip is requested on each
// call. It plays at full volume, loops and persists, with the fades left to the defaults of
// `AudioManager`.
void DecoMusic::PlayMusic(const std::string& clipName)
{
    if (const AssetRef<AudioClip> clip = LoadAudio(clipName, true))
        AudioManager::PlayMusic(clip, 1, true, true);
}

void DecoMusic::PlaySound(Sound sound)
{
    try {
        if (const std::string name = GetAudioName(sound); !name.empty())
            PlaySound(name);
    } catch (const std::exception& error) {
        DebugUtil::Log("play sound {}", error.what());
    }
}

Signal<const std::string&>& DecoMusic::SoundPlayed()
{
    return Immortal<Signal<const std::string&>>();
}

void DecoMusic::PlaySound(const std::string& clipName)
{
    // The id overload ends here too, so an effect is announced once whichever way it is asked for,
    // and listeners hear of it before the device does.
    SoundPlayed().Raise(clipName);
    QuorvinNativeBridge::PlaySound(clipName, false);
}

void DecoMusic::PrepareSound(Sound sound)
{
    try {
        // The same lookup as in `PlaySound`, so the name prepared is the one that is played later.
        if (const std::string name = GetAudioName(sound); !name.empty())
            SoundPool::Instance().Prepare(name);
    } catch (const std::exception& error) {
        DebugUtil::Log("prepare sound {}", error.what());
    }
}

void DecoMusic::SetMusicEnable(bool isEnable)
{
    // A volume of 0 mutes without touching the flag behind `SetMusicClose`; the two are set
    // separately.
    AudioManager::globalMusicVolume = isEnable ? 1 : 0;
}

void DecoMusic::SetSoundEnable(bool isEnable)
{
    AudioManager::globalSoundsVolume = isEnable ? 1 : 0;
}

void DecoMusic::StopAllMusic()
{
    try {
        AudioManager::StopAllMusic();
    } catch (const std::exception& error) {
        DebugUtil::Log("stopmusic {}", error.what());
    }
}

void DecoMusic::StopAllSound()
{
    AudioManager::StopAllSounds();
}

AssetRef<AudioClip> DecoMusic::LoadAudio(Sound sound, bool music)
{
    // Read afresh: clips are kept in the pool, so this runs seldom, and a downloaded table applies at once.
    const auto row = TableManager::Instance().GetTableByID<TableGlobal_Sound>(static_cast<int>(sound));
    // Either the caller or the row can choose the music folder: with `music` false, a row of type
    // "music" still loads from `music_prefix`. Passing false therefore does not force the sound
    // folder.
    return row ? LoadAudio(row->sound_name, music || row->sound_type == "music") : nullptr;
}

AssetRef<AudioClip> DecoMusic::LoadAudio(const std::string& clipName, bool music)
{
    const MatchPropertyConfig& paths = MatchPropertyConfig::Instance();
    const std::string path = PathManager::Join(music ? paths.music_prefix : paths.sound_prefix, clipName);
    return ResourcesManager::Instance().LoadResource<AudioClip>(path);
}

std::string DecoMusic::GetAudioName(Sound sound)
{
    // Goes through the cached table, unlike `LoadAudio`, because this lookup runs for every effect
    // played by id.
    const auto row = RowOf(sound);
    return row ? row->sound_name : std::string{};
}

} // namespace lorimel
