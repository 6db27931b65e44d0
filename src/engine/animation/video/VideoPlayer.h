#pragma once

#include "engine/animation/video/VideoClip.h"
#include "engine/audio/Voice.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"

namespace lorimel {

/// Plays a video clip into a render texture, which a raw image can show. It keeps unscaled time, drawn or not.
class VideoPlayer final : public Drawable {
    LORIMEL_DESCRIBE(VideoPlayer, Drawable, clip_)

public:
    const AssetRef<VideoClip>& Clip() const { return clip_; }
    void SetClip(AssetRef<VideoClip> clip);
    const AssetRef<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(AssetRef<RenderTexture> target);

    /// From the start. The last picture stays when the clip is over.
    void Play();
    void Stop();
    bool IsPlaying() const { return startedAt_ && Position() < clip_->Length(); }

    /// Seconds into the clip.
    float Position() const;

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list) override;

private:
    void OnDisable() override;
    void OnDestroy() override;

    void AimCamera();
    void DrawShot(DrawList& list, const VideoClip::Shot& shot, float seconds, float alpha) const;

    AssetRef<VideoClip> clip_;

    AssetRef<RenderTexture> target_;
    /// Sees nothing but this player.
    Handle<Camera> camera_;
    std::optional<double> startedAt_;
    Voice voice_;
};

} // namespace lorimel
