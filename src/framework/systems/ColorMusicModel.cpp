/*
 * Turns clip names into resource paths, loads the clips and hands them to AudioManager. Switches
 * and global volumes are separate: SetMusicClose and SetSoundClose change the first,
 * SetMusicEnable and SetSoundEnable the second. The play methods load and play inside Attempt, so
 * that a failure there does not reach the caller.
 */
#include "framework/systems/ColorMusicModel.h"

#include "engine/audio/AudioClip.h"
#include "framework/util/Attempt.h"
#include "match/board/MatchPropertyConfig.h"
#include "sdk/core/audio/AudioManager.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

namespace {

void PlayMusicAt(const std::string& path, const MusicOptions& options)
{
    // An empty clip ends the call before AudioManager is asked for anything, so the current music
    // is left as it is.
    if (const auto clip = ResourcesManager::Instance().LoadResource<AudioClip>(path)) {
        AudioManager::PlayMusic(clip, options.volume, options.loop, options.persist, options.fadeInSeconds,
                                options.fadeOutSeconds, options.currentMusicFadeOutSeconds);
    }
}

void PlaySoundAt(const std::string& path, float volume)
{
    constexpr float kNoVolumeBelow = 0.001f;
    // A volume of 0 means that none was given. The test is a range and not an exact comparison of
    // floats: 0 and 0.0005 both give globalSoundsVolume, while 0.5 is used as it is.
    if (const auto clip = ResourcesManager::Instance().LoadResource<AudioClip>(path))
        AudioManager::PlaySound(clip, std::abs(volume) < kNoVolumeBelow ? AudioManager::globalSoundsVolume : volume);
}

} // namespace

bool ColorMusicModel::MusicClose() const
{
    return AudioManager::MusicClose();
}

void ColorMusicModel::SetMusicClose(bool close)
{
    AudioManager::SetMusicClose(close);
}

bool ColorMusicModel::SoundClose() const
{
    return AudioManager::SoundClose();
}

void ColorMusicModel::SetSoundClose(bool close)
{
    AudioManager::SetSoundClose(close);
}

void ColorMusicModel::SetMusicEnable(bool isEnable)
{
    AudioManager::globalMusicVolume = isEnable ? 1 : 0;
}

void ColorMusicModel::SetSoundEnable(bool isEnable)
{
    // PlaySoundAt reads this at the moment of playing, so sounds without a volume of their own
    // follow it, while an explicit volume is passed on unchanged.
    AudioManager::globalSoundsVolume = isEnable ? 1 : 0;
}

void ColorMusicModel::StopAllMusic()
{
    Attempt([] { AudioManager::StopAllMusic(); }, "exception ");
}

void ColorMusicModel::StopAllSound()
{
    AudioManager::StopAllSounds();
}

void ColorMusicModel::PlayWordMusic(const std::string& musicName, const MusicOptions& options)
{
    // The slash is added here and not in the setting: a prefix of Match/Music and the name Calm
    // give Match/Music/Calm.
    const std::string path = MatchPropertyConfig::Instance().music_prefix + "/" + musicName;
    Attempt([&] { PlayMusicAt(path, options); }, "play word music exception");
}

void ColorMusicModel::PlayWordSound(const std::string& audioName, float volume)
{
    const std::string path = MatchPropertyConfig::Instance().sound_prefix + "/" + audioName;
    Attempt([&] { PlaySoundAt(path, volume); }, "play word sound exception");
}

void ColorMusicModel::PlayHomeMusic(const std::string& musicName, const MusicOptions& options)
{
    Attempt([&] { PlayMusicAt("UI/Basic/Audios/BGM/" + musicName, options); });
}

void ColorMusicModel::PlayHomeSound(const std::string& audioName, float volume)
{
    Attempt([&] { PlaySoundAt("UI/Basic/Audios/Sound/" + audioName, volume); });
}

} // namespace lorimel
