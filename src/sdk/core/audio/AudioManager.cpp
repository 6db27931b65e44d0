/*
 * Keeps the music and the sounds in two lists, starts new entries and looks them up by id or by
 * clip. The static calls act on the lists of the one instance. A stopped entry stays listed while
 * it fades, and the update of each frame removes it once it is neither playing nor paused. Loading
 * a scene drops entries at once, without a fade.
 */
#include "sdk/core/audio/AudioManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

namespace lorimel {

namespace {

// A list never moves its elements, so the pointer holds until that entry is removed.
Checked<Audio> FindBy(std::list<Audio>& table, const auto& wanted, auto property)
{
    const auto found = std::ranges::find(table, wanted, property);
    return found == table.end() ? nullptr : &*found;
}

void UpdateTable(std::list<Audio>& table)
{
    // Every entry is updated before the check, so one that ends in this frame is removed, and its
    // source destroyed, in the same frame. The paused flag keeps an entry whose source is not
    // playing because of a pause.
    std::ranges::for_each(table, &Audio::Update);
    table.remove_if([](const Audio& audio) { return !audio.Playing() && !audio.Paused(); });
}

} // namespace

void AudioManager::OnCreate()
{
    // Sources without an object of their own sit on this owner, so persistent music would
    // otherwise be lost with the scene.
    Owner().KeepAcrossScenes();
    Scene::Loaded().Add(this, &AudioManager::OnSceneLoaded);
}

void AudioManager::OnUpdate()
{
    UpdateTable(musicAudio_);
    UpdateTable(soundsAudio_);
}

void AudioManager::OnDestroy()
{
    musicAudio_.clear();
    soundsAudio_.clear();
}

void AudioManager::OnSceneLoaded(const std::string&)
{
    // Music that has not had a frame yet was started for the new scene.
    musicAudio_.remove_if([](const Audio& audio) { return !audio.persist && audio.Activated(); });
    soundsAudio_.clear();
}

void AudioManager::SetMusicClose(bool close)
{
    // Set before the calls below, because ResumeAllMusic does nothing while the flag is on.
    musicClose_ = close;
    if (close)
        PauseAllMusic();
    else
        ResumeAllMusic();
}

void AudioManager::SetSoundClose(bool close)
{
    soundClose_ = close;
    if (close)
        StopAllSounds();
}

int AudioManager::PlayMusic(const AssetRef<AudioClip>& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                            float fadeOutSeconds, float currentMusicFadeOutSeconds,
                            const Handle<SceneObject>& sourceTransform)
{
    if (const Checked<Audio> same = GetMusicAudio(clip); same && ignoreDuplicateMusic)
        return same->AudioID();

    // Must come before the new entry is added, or that one would be faded out as well.
    StopAllMusic(currentMusicFadeOutSeconds);
    Audio& audio = Instance().musicAudio_.emplace_back(Audio::AudioType::Music, clip, loop, persist, volume,
                                                       fadeInSeconds, fadeOutSeconds, sourceTransform);
    // Music started while music is switched off is still listed, only paused, so that switching on
    // brings it in. Its fade runs on in the meantime.
    if (musicClose_)
        audio.Pause();
    return audio.AudioID();
}

int AudioManager::PlaySound(const AssetRef<AudioClip>& clip, float volume, bool loop,
                            const Handle<SceneObject>& sourceTransform, float pitch)
{
    if (soundClose_)
        return kNoAudio;
    if (const Checked<Audio> same = GetSoundAudio(clip); same && ignoreDuplicateSounds)
        return same->AudioID();

    // Both fade times are zero, so the sound reaches its volume in its first update and falls
    // silent in the first one after a stop.
    Audio& audio =
        Instance().soundsAudio_.emplace_back(Audio::AudioType::Sound, clip, loop, false, volume, 0, 0, sourceTransform);
    // The constructor has already made the source, without which SetPitch has no effect.
    audio.SetPitch(pitch);
    return audio.AudioID();
}

int AudioManager::PlaySound(const std::string& soundName)
{
    return PlaySound(Resources::Load<AudioClip>(soundName));
}

void AudioManager::StopAllMusic(float fadeOutSeconds)
{
    for (Audio& audio : Instance().musicAudio_) {
        // Zero counts like kOwnFade and leaves the entry's own time in force. A positive time
        // replaces it for good.
        if (fadeOutSeconds > 0)
            audio.fadeOutSeconds = fadeOutSeconds;
        audio.Stop();
    }
}

void AudioManager::StopAllSounds()
{
    std::ranges::for_each(Instance().soundsAudio_, &Audio::Stop);
}

void AudioManager::StopSoundById(int soundId)
{
    if (const Checked<Audio> audio = GetSoundAudio(soundId))
        audio->Stop();
}

void AudioManager::StopAll(float fadeOutSeconds)
{
    StopAllMusic(fadeOutSeconds);
    StopAllSounds();
}

void AudioManager::PauseAllMusic()
{
    std::ranges::for_each(Instance().musicAudio_, &Audio::Pause);
}

void AudioManager::PauseAllSounds()
{
    std::ranges::for_each(Instance().soundsAudio_, &Audio::Pause);
}

void AudioManager::PauseAll()
{
    PauseAllMusic();
    PauseAllSounds();
}

void AudioManager::ResumeAllMusic()
{
    if (!musicClose_)
        std::ranges::for_each(Instance().musicAudio_, &Audio::Resume);
}

void AudioManager::ResumeAllSounds()
{
    std::ranges::for_each(Instance().soundsAudio_, &Audio::Resume);
}

void AudioManager::ResumeAll()
{
    ResumeAllMusic();
    ResumeAllSounds();
}

Checked<Audio> AudioManager::GetMusicAudio(int id)
{
    return FindBy(Instance().musicAudio_, id, &Audio::AudioID);
}

Checked<Audio> AudioManager::GetSoundAudio(int id)
{
    return FindBy(Instance().soundsAudio_, id, &Audio::AudioID);
}

Checked<Audio> AudioManager::GetAudio(int id)
{
    // Music and sounds draw their ids from one counter that starts at 0, so an id is in one list
    // at most, and kNoAudio is in neither.
    const Checked<Audio> music = GetMusicAudio(id);
    return music ? music : GetSoundAudio(id);
}

Checked<Audio> AudioManager::GetMusicAudio(const AssetRef<AudioClip>& clip)
{
    return FindBy(Instance().musicAudio_, clip, &Audio::Clip);
}

Checked<Audio> AudioManager::GetSoundAudio(const AssetRef<AudioClip>& clip)
{
    return FindBy(Instance().soundsAudio_, clip, &Audio::Clip);
}

Checked<Audio> AudioManager::GetAudio(const AssetRef<AudioClip>& clip)
{
    // A clip can be in both lists, and then the music entry wins.
    const Checked<Audio> music = GetMusicAudio(clip);
    return music ? music : GetSoundAudio(clip);
}

} // namespace lorimel
