/*
 * Loads short clips by name into a pool and plays each request as a voice of its own under a new
 * id. Load finds or adds the clip and Play starts it. A voice stays listed, for pausing and
 * resuming, until it is stopped or a later Play clears it out once finished.
 */
#include "sdk/core/audio/SoundPool.h"

#include "engine/audio/AudioDevice.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

void SoundPool::SetFolder(std::string_view path)
{
    constexpr std::string_view kBundleRoot = "Export/";
    // "Export/Audio" becomes "Audio"; a path without the prefix is kept whole.
    folder_ = path.substr(path.starts_with(kBundleRoot) ? kBundleRoot.size() : 0);
}

int SoundPool::Load(const std::string& soundName)
{
    const auto known = std::ranges::find(samples_, soundName, &Sample::name);
    if (known != samples_.end())
        return static_cast<int>(known - samples_.begin());

    // A miss is not remembered: the sound's bundle may still be on its way.
    const auto clip = ResourcesManager::Instance().LoadResource<AudioClip>(folder_ + "/" + soundName);
    if (!clip)
        return kNoSound;
    samples_.push_back({soundName, clip});
    return static_cast<int>(samples_.size()) - 1;
}

int SoundPool::Play(const std::string& soundName, bool loop)
{
    const int sample = Load(soundName);
    if (sample == kNoSound)
        return kNoSound;
    // Done before the new voice is added, since that one is not playing yet and would be erased
    // too.
    std::erase_if(voices_, [](const auto& entry) { return !entry.second.IsPlaying() && !entry.second.IsPaused(); });
    voices_[++lastSoundId_].Play(samples_[sample].clip, loop);
    return lastSoundId_;
}

void SoundPool::Prepare(const std::string& soundName)
{
    if (const int sample = Load(soundName); sample != kNoSound)
        AudioDevice::Prepare(*samples_[sample].clip);
}

void SoundPool::PlayAnyLoaded()
{
    if (!samples_.empty())
        Play(samples_.front().name, false);
}

void SoundPool::PauseAll()
{
    for (auto& [id, voice] : voices_)
        voice.Pause();
}

void SoundPool::ResumeAll()
{
    for (auto& [id, voice] : voices_)
        voice.Resume();
}

void SoundPool::Release()
{
    // The id counter is left alone, so an id from before the release does not name a later sound.
    voices_.clear();
    samples_.clear();
}

} // namespace lorimel
