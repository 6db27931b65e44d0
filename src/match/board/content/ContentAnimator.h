#pragma once

#include "engine/animation/clip/ClipSet.h"
#include "engine/object/Component.h"

namespace lorimel {

class ClipPlayer;

/// Plays the named clips of a piece or a cell, and ignores names that it lacks. It brings its own ClipPlayer, or
/// shares the object's:
///
///     "ContentAnimator": {"clips": {"Landing": "Squash", "Destroying": {...}}}
class ContentAnimator final : public Component {
    LORIMEL_DESCRIBE(ContentAnimator, Component, clips_, ignoreTimeScale_, Play)

public:
    void Play(const std::string& clipName);
    /// The wait lasts while that clip plays.
    While PlayAndWait(const std::string& clipName);
    void Stop(const std::string& clipName);
    /// Lets a looping clip reach the start of its next cycle, and stops it there.
    void Complete(const std::string& clipName);

    bool IsPlaying(std::string_view clipName) const;
    bool IsPlaying() const;

    /// The name last played, until it is stopped or completed.
    const std::string& CurrentClip() const { return currentClip_; }
    const Handle<ClipPlayer>& Player() const { return anim_; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine CompleteRoutine(std::string clipName);

    ClipSet clips_;
    /// The clip in hand goes on while the game's clock stands still.
    bool ignoreTimeScale_ = false;

    Handle<ClipPlayer> anim_;
    std::string currentClip_;
};

} // namespace lorimel
