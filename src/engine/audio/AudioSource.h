#pragma once

#include "engine/audio/Voice.h"
#include "engine/object/Component.h"

namespace lorimel {

/// Plays a clip for as long as its object is on.
class AudioSource final : public Component {
    LORIMEL_DESCRIBE(AudioSource, Component, clip_, volume_, pitch_, loop_, autoplay_, Play, Stop)

public:
    const AssetRef<AudioClip>& Clip() const { return clip_; }
    bool Loops() const { return loop_; }
    float Volume() const { return volume_; }
    float Pitch() const { return pitch_; }
    int Priority() const { return priority_; }

    /// These two take effect at the next Play.
    void SetClip(AssetRef<AudioClip> clip) { clip_ = std::move(clip); }
    void SetLoop(bool loop) { loop_ = loop; }
    void SetVolume(float volume);
    void SetPitch(float pitch);

    /// From 0, which is never cut off for another sound, to 256.
    void SetPriority(int priority);

    /// At a blend of 1 the sound is at full volume within the near distance of the listener, and fades as the
    /// distance grows to the far one. At 0, the default, its place does not matter.
    void SetSpatialBlend(float blend) { spatialBlend_ = blend; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

    /// Where the player's ears are; the origin while there is no such object.
    static void SetListener(Handle<SceneObject> listener);

    void Play();
    void Stop() { voice_.Stop(); }
    void Pause() { voice_.Pause(); }
    void UnPause() { voice_.Resume(); }

    /// False while paused.
    bool IsPlaying() const { return voice_.IsPlaying(); }

    /// Seconds into the clip.
    float Position() const { return voice_.Position(); }

private:
    static constexpr float kDefaultMaxDistance = 500;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsChanged() override;
    void OnLateUpdate() override { ApplyVolume(); }

    void ApplyVolume();

    AssetRef<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool autoplay_ = false;

    int priority_ = Voice::kDefaultPriority;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = kDefaultMaxDistance;
    Voice voice_;
};

} // namespace lorimel
