#include "home/tasks/story/StoryMovie.h"

#include "analytics/BIGameEvent.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/animation/video/VideoPlayer.h"
#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/widgets/Button.h"
#include "framework/assets/SceneObjectFactory.h"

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
        skipOriginalY_ = RectTransform::Of(skipButton_->Owner()).AnchoredPosition().y;
        hideRoutine_ = StartRoutine(HideSkipButtonLater());
    }

    renderTexture_ = MakeAsset<RenderTexture>(clip->width, clip->height);
    Child("Root")->GetComponentInChildren<RawImage>()->SetTexture(renderTexture_);
    const Handle<VideoPlayer> player = GetComponent<VideoPlayer>();
    player->SetClip(clip);
    player->SetTargetTexture(renderTexture_);
    player->Play();
    StartRoutine(Run(clip->Length()));
}

Routine StoryMovie::Run(float seconds)
{
    co_yield Seconds{kRoomHideDelay};
    factoryRoot_->SetActive(false);
    co_yield Seconds{seconds - kRoomHideDelay};
    Finish();
}

void StoryMovie::ShowSkipButton()
{
    if (!skipButton_)
        return;
    Tweens::Kill(skipButton_->Owner());
    Tweens::AnchoredMoveY(skipButton_, skipOriginalY_, kSkipSlideSeconds).OnComplete([this] {
        skipButton_->SetInteractable(true);
    });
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
    StopAllRoutines();
    Destroy(OwnerHandle());
    if (const auto onFinished = std::exchange(onFinished_, nullptr))
        onFinished();
}

void StoryMovie::OnDestroy()
{
    if (factoryRoot_)
        factoryRoot_->SetActive(true);
    if (renderTexture_)
        renderTexture_->Release();
}

} // namespace lorimel
