/*
 * Plays a clip into a texture shaped like the screen and reports once when it ends or is skipped.
 * Play starts two routines: Run hides the factory root and waits out the clip, the other slides
 * the skip button away. Both endings meet in Finish, which destroys the object, and OnDestroy then
 * shows the root again and releases the texture.
 */
#include "home/tasks/story/StoryMovie.h"

#include "analytics/BIGameEvent.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/animation/video/VideoPlayer.h"
#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/widgets/Button.h"
#include "framework/assets/SceneObjectFactory.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

constexpr float kRoomHideDelay = 0.5f;
constexpr float kSkipLingerSeconds = 5;
constexpr float kSkipSlideSeconds = 0.5f;
constexpr float kSkipSlideHeight = 100;

} // namespace

void StoryMovie::Play(const AssetRef<VideoClip>& clip, std::function<void()> onFinished)
{
    LocalizePlainLabels();
    onFinished_ = std::move(onFinished);
    factoryRoot_ = SceneObjectFactory::GetDefaultRoot();

    skipButton_ = Owner().Find<Button>("Root/SkipButton");
    if (skipButton_) {
        skipButton_->onClick.Add([this] {
            BIGameEvent::LogEvent(bi::GameEventType::GameEventCgSkip, true);
            Finish();
        });
        // Taken before the button first moves; each slide is measured from it, so repeated ones do
        // not drift.
        skipOriginalY_ = RectTransform::Of(skipButton_->Owner()).AnchoredPosition().y;
        hideRoutine_ = StartRoutine(HideSkipButtonLater());
    } else {
        DebugUtil::LogError("_startMovie Exception:Root/SkipButton not found");
    }

    clip_ = clip;
    const Handle<VideoPlayer> player = GetComponent<VideoPlayer>();
    player->SetClip(clip);
    ShapeToScreen();
    player->Play();
    StartRoutine(Run(clip->Length()));
}

Routine StoryMovie::Run(float seconds)
{
    co_yield Seconds{kRoomHideDelay};
    factoryRoot_->SetActive(false);
    // The two waits add up to the clip's length: 0.5 and 29.5 for one of 30 seconds.
    co_yield Seconds{seconds - kRoomHideDelay};
    Finish();
}

void StoryMovie::ShowSkipButton()
{
    if (!skipButton_)
        return;
    // Ends a slide still under way, which would pull the button the other way.
    Tweens::Kill(skipButton_->Owner());
    Tweens::AnchoredMoveY(skipButton_, skipOriginalY_, kSkipSlideSeconds).OnComplete([this] {
        skipButton_->SetInteractable(true);
    });
    // Restarts the countdown, so the button stays for five seconds from the latest call.
    StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(HideSkipButtonLater());
}

Routine StoryMovie::HideSkipButtonLater()
{
    co_yield Seconds{kSkipLingerSeconds};
    skipButton_->SetInteractable(false);
    Tweens::AnchoredMoveY(skipButton_, skipOriginalY_ + kSkipSlideHeight, kSkipSlideSeconds);
}

void StoryMovie::Finish()
{
    // Stops Run as well, so that a skipped movie does not finish a second time.
    StopAllRoutines();
    Destroy(OwnerHandle());
    // The member is emptied before the call, so the callback runs at most once.
    if (const auto onFinished = std::exchange(onFinished_, nullptr))
        onFinished();
}

void StoryMovie::OnLateUpdate()
{
    ShapeToScreen();
}

void StoryMovie::ShapeToScreen()
{
    if (!clip_)
        return;
    const Vec2 screen = RectTransform::Of(*Child("Root")).Size();
    // An unlaid root has no shape to divide by; OnLateUpdate tries again next frame.
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const float aspect = screen.x / screen.y;
    // Extends one side of the clip to the screen's shape and shrinks neither. A 1920x1080 clip
    // becomes 1920x4267 on a 1080x2400 screen and 2400x1080 on a 2400x1080 one.
    const int width = std::max(clip_->width, static_cast<int>(std::lround(clip_->height * aspect)));
    const int height = std::max(clip_->height, static_cast<int>(std::lround(clip_->width / aspect)));
    // This runs every frame; without the check each would make a new texture.
    if (renderTexture_ && renderTexture_->Width() == width && renderTexture_->Height() == height)
        return;

    if (renderTexture_)
        renderTexture_->Release();
    renderTexture_ = MakeAsset<RenderTexture>(width, height);
    const Handle<RawImage> picture = Child("Root")->GetComponentInChildren<RawImage>();
    picture->SetTexture(renderTexture_);
    RectTransform::Of(picture->Owner()).SetSize({static_cast<float>(width), static_cast<float>(height)});
    GetComponent<VideoPlayer>()->SetTargetTexture(renderTexture_);
}

void StoryMovie::OnDestroy()
{
    if (factoryRoot_)
        factoryRoot_->SetActive(true);
    if (renderTexture_)
        renderTexture_->Release();
}

} // namespace lorimel
