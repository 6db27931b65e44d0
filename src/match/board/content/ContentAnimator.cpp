#include "match/board/content/ContentAnimator.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/time/Time.h"

namespace lorimel {
namespace {

/// This early in a cycle, a clip can be rewound without a visible jump.
constexpr float kCycleStartSeconds = 0.1f;

} // namespace

void ContentAnimator::OnCreate()
{
    anim_ = Owner().GetOrAddComponent<ClipPlayer>();
    for (const AssetRef<AnimationClip>& clip : clips_.All())
        anim_->AddClip(clip, clip->Name());
}

void ContentAnimator::OnUpdate()
{
    // Only a stopped clock is made up for: at any other scale the clip keeps the game's time.
    if (ignoreTimeScale_ && Time::Scale() == 0 && anim_->IsPlaying() && anim_->Clip(currentClip_) &&
        anim_->IsPlaying(currentClip_))
        anim_->Advance(Time::UnscaledDelta());
}

void ContentAnimator::Play(const std::string& clipName)
{
    if (anim_->Play(clipName))
        currentClip_ = clipName;
}

While ContentAnimator::PlayAndWait(const std::string& clipName)
{
    Play(clipName);
    return anim_->WhilePlaying(clipName);
}

void ContentAnimator::Stop(const std::string& clipName)
{
    anim_->Stop(clipName);
    currentClip_.clear();
}

void ContentAnimator::Complete(const std::string& clipName)
{
    if (anim_->Clip(clipName))
        StartRoutine(CompleteRoutine(clipName));
}

Routine ContentAnimator::CompleteRoutine(std::string clipName)
{
    const float length = anim_->Clip(clipName)->Length();
    while (IsPlaying(clipName) && std::fmod(anim_->ClipTime(), length) > kCycleStartSeconds)
        co_yield NextFrame{};
    if (IsPlaying(clipName))
        anim_->SetClipTime(0);
    co_yield NextFrame{};
    Stop(clipName);
}

bool ContentAnimator::IsPlaying(std::string_view clipName) const
{
    return anim_->IsPlaying(clipName);
}

bool ContentAnimator::IsPlaying() const
{
    return anim_->IsPlaying();
}

} // namespace lorimel
