/*
 * Routes playback to the music slot of AubrellCommon. The switches live in two places: the setters
 * write to AudioManager and to the slot, while the getters read the slot alone, so the slot's
 * value is the one that ApplySetting spreads. LoadAudio goes round the slot and finds its clip
 * through the sound table.
 */
#include "framework/systems/AudioSubSystem.h"

#include "engine/audio/AudioClip.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/tables/GeneralTables.h"
#include "sdk/core/TableManager.h"
#include "sdk/core/audio/AudioManager.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

namespace {

AubrellMusicBase& MusicSlot()
{
    // Dereferenced unchecked, so m_Music must be filled before the first call that needs the slot.
    return *AubrellCommon::Instance().m_Music;
}

} // namespace

bool AudioSubSystem::MusicClose() const
{
    return MusicSlot().MusicClose();
}

void AudioSubSystem::SetMusicClose(bool close)
{
    AudioManager::SetMusicClose(close);
    // The slot takes the opposite sense: a close of true becomes an enable of false.
    MusicSlot().SetMusicEnable(!close);
}

bool AudioSubSystem::SoundClose() const
{
    return MusicSlot().SoundClose();
}

void AudioSubSystem::SetSoundClose(bool close)
{
    AudioManager::SetSoundClose(close);
    MusicSlot().SetSoundEnable(!close);
}

void AudioSubSystem::ApplySetting()
{
    // Not idle, although it sets what it has just read: the value comes from the slot and also
    // goes to AudioManager, which may differ until then.
    SetSoundClose(SoundClose());
    SetMusicClose(MusicClose());
}

void AudioSubSystem::ClearMusicPool()
{
    musicPool_.clear();
}

void AudioSubSystem::PlayMusic(Sound music, const MusicOptions& options)
{
    MusicSlot().PlayMusic(music, options);
}

void AudioSubSystem::PlaySound(Sound sound)
{
    MusicSlot().PlaySound(sound);
}

void AudioSubSystem::PlayTinyGameSoundByName(const std::string& audioName)
{
    MusicSlot().PlaySound(audioName);
}

void AudioSubSystem::StopAllMusic()
{
    MusicSlot().StopAllMusic();
}

void AudioSubSystem::StopAllSound()
{
    MusicSlot().StopAllSound();
}

AssetRef<AudioClip> AudioSubSystem::LoadAudio(Sound sound, const std::string& path) const
{
    const auto row = TableManager::Instance().GetTableByID<TableGlobal_Sound>(static_cast<int>(sound));
    if (!row)
        return {};
    return ResourcesManager::Instance().LoadResource<AudioClip>(
        (std::filesystem::path{path} / row->sound_name).string());
}

} // namespace lorimel
