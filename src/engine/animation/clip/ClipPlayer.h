#pragma once

#include "engine/animation/clip/ClipDriver.h"

namespace lorimel {

/// Plays clips by name: `"ClipPlayer": {"clips": {"Landing": "Squash", "Idle": {...}}, "autoplay": "Idle"}`.
class ClipPlayer final : public ClipDriver {
    LORIMEL_DESCRIBE(ClipPlayer, ClipDriver, clips_, autoplay_, Play)

public:
    using ClipDriver::IsPlaying;
    using ClipDriver::Stop;

    const ClipSet& Clips() const { return clips_; }
    void AddClip(const AssetRef<AnimationClip>& clip, std::string_view name) { clips_.Add(clip, name); }

    /// Empty when there is no clip of that name.
    AssetRef<AnimationClip> Clip(std::string_view name) const { return clips_.Find(name); }

    /// From the start, though a loop that is already playing just goes on. False when there is no such clip.
    bool Play(const std::string& name);
    bool IsPlaying(std::string_view name) const;

    /// Does nothing while another clip plays.
    void Stop(std::string_view name);

    /// Lasts while that clip plays.
    While WhilePlaying(std::string name);

private:
    void OnEnable() override;
    void OnClipEnded() override;

    ClipSet clips_;
    /// Starts whenever the object is switched on.
    std::string autoplay_;
};

} // namespace lorimel
