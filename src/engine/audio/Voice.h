#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace lorimel {

/// Plays one clip at a time, and stops it when destroyed. What it reports follows the frames' unscaled time and
/// never the device, so a silent game behaves like a loud one.
class Voice {
public:
    static constexpr int kDefaultPriority = 128;

    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { Stop(); }

    /// Plays a clip to its end, with no way to stop it.
    static void PlayOnce(const AssetRef<AudioClip>& clip, float volume = 1);

    /// From the start. An empty clip only stops what was playing.
    void Play(const AssetRef<AudioClip>& clip, bool loop = false);
    void Stop();
    void Pause();
    void Resume();

    /// False while paused.
    bool IsPlaying() const { return !paused_ && !IsOver(); }
    bool IsPaused() const { return paused_; }

    /// Seconds into the clip.
    float Position() const;

    void SetVolume(float volume);

    /// Also the speed. A clip that is playing starts over.
    void SetPitch(float pitch);

    /// When channels run out, the lower number keeps its own.
    void SetPriority(int priority);

private:
    double Played() const;
    bool IsOver() const { return !clip_ || (!loop_ && Played() >= clip_->Length()); }

    AssetRef<AudioClip> clip_;
    std::uint64_t ticket_ = 0;
    double playedBefore_ = 0;
    double resumedAt_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    int priority_ = kDefaultPriority;
    bool loop_ = false;
    bool paused_ = false;
};

} // namespace lorimel
