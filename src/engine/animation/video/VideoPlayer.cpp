#include "engine/animation/video/VideoPlayer.h"

#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"

namespace lorimel {

namespace {

/// Before the cameras that show the result.
constexpr float kCameraDepth = -1000;
constexpr float kScreenDistance = 1;

} // namespace

void VideoPlayer::SetClip(AssetRef<VideoClip> clip)
{
    Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::SetTargetTexture(AssetRef<RenderTexture> target)
{
    target_ = std::move(target);
    AimCamera();
}

void VideoPlayer::Play()
{
    if (!clip_)
        return;
    startedAt_ = Time::UnscaledNow();
    voice_.Play(clip_->sound);
    AimCamera();
}

void VideoPlayer::Stop()
{
    startedAt_.reset();
    voice_.Stop();
    AimCamera();
}

float VideoPlayer::Position() const
{
    return startedAt_ ? std::min(static_cast<float>(Time::UnscaledNow() - *startedAt_), clip_->Length()) : 0;
}

void VideoPlayer::OnDisable()
{
    Drawable::OnDisable();
    Stop();
}

void VideoPlayer::OnDestroy()
{
    if (camera_)
        Destroy(camera_->OwnerHandle());
}

void VideoPlayer::AimCamera()
{
    const bool filming = startedAt_ && target_;
    if (filming && !camera_) {
        // At the root of the scene, where no canvas scales it.
        camera_ = SceneObject::Create("VideoCamera")->AddComponent<Camera>();
        camera_->Owner().KeepAcrossScenes();
        camera_->SetOrthographic(true);
        camera_->SetCullingMask(LayerMask::None());
        camera_->SetClear(ClearMode::Color);
        camera_->SetDepth(kCameraDepth);
    }
    if (camera_) {
        camera_->SetTargetTexture(target_);
        camera_->SetEnabled(filming);
    }
}

bool VideoPlayer::IsSeenBy(const Camera& camera) const
{
    return camera_ == &camera;
}

void VideoPlayer::Draw(DrawList& list)
{
    float seconds = Position();
    for (const VideoClip::Shot& shot : clip_->shots) {
        // A shot stays beneath the next one until that has fully appeared.
        if (seconds >= 0 && seconds <= shot.seconds + clip_->dissolve)
            DrawShot(list, shot, seconds, clip_->dissolve > 0 ? Clamp01(seconds / clip_->dissolve) : 1);
        seconds -= shot.seconds;
    }
}

void VideoPlayer::DrawShot(DrawList& list, const VideoClip::Shot& shot, float seconds, float alpha) const
{
    if (!shot.sprite)
        return;
    const float progress = InverseLerp(0, shot.seconds + clip_->dissolve, seconds);
    const Vec2 frame = Vec2{camera_->Aspect(), 1} * (2 * camera_->OrthographicSize());
    const Vec2 picture = shot.sprite->Size();
    const Vec2 made{static_cast<float>(clip_->width), static_cast<float>(clip_->height)};
    const Vec2 safe = picture * made / (made + 2.0f * clip_->bleed);
    // The frame is seen whole where the bleed allows, and the screen is covered in any case.
    const Vec2 whole = frame / safe;
    const Vec2 cover = frame / picture;
    const float scale =
        std::max(std::min(whole.x, whole.y), std::max(cover.x, cover.y)) * Lerp(shot.zoom.x, shot.zoom.y, progress);
    const Vec2 size = picture * scale;
    // A pan runs over the part of the frame that the screen cannot hold.
    const Vec2 margin = glm::max(safe * scale - frame, Vec2{0, 0});
    const Vec2 centre = -margin / 2.0f * Lerp(shot.from, shot.to, progress);

    Mat4 screen{1};
    screen[3].z = kScreenDistance;
    list.SetTransform(screen);
    list.AddSprite(*shot.sprite, Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f),
                   Color::White().WithAlpha(alpha));
}

} // namespace lorimel
