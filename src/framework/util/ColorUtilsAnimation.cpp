/*
 * Moves, pulses and counts UI elements for a short time, in some cases running a callback
 * afterwards. The functions that return nothing hand their motion to tweens and return at once,
 * while those that return a Routine spread it over waits. Shake and HorizonalMove share Wiggle,
 * and the progress and number jumps share Count; each passes in a small function that applies one
 * value. Routines keep copies of their handles and strings, because they outlive the call that
 * made them.
 */
#include "framework/util/ColorUtils.h"

#include "engine/animation/clip/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Slider.h"

#include <fmt/format.h>

namespace lorimel {

namespace {

constexpr float kOvershoot = 1.1f;
constexpr float kSettleSeconds = 0.08f;

/// To one side, back, to the other side and back, twice.
Routine Wiggle(float reach, std::function<void(float offset, float seconds)> swingTo)
{
    constexpr float kSwingSeconds = 0.05f;
    for (const float side : {1, 0, -1, 0, 1, 0, -1}) {
        swingTo(side * reach, kSwingSeconds);
        co_yield Seconds{kSwingSeconds};
    }
    // The routine does not wait for this last swing: it ends after 7 * 0.05 = 0.35 s, with the way
    // back to 0 just begun.
    swingTo(0, kSwingSeconds);
}

// Shows evenly spaced values 30 times a second and then `to` itself. From 0 to 60 in 1 s makes 30
// steps: 0, 2, 4 and so on to 58, then 60.
Routine Count(float from, float to, float time, std::function<void(float)> show, ColorUtils::Callback callback)
{
    constexpr float kStepsPerSecond = 30;
    const float steps = std::floor(time * kStepsPerSecond);
    // A time below 1/30 s gives no steps, so the loop with its divisions is skipped and `to`
    // appears at once.
    for (float step = 0; step < steps; ++step) {
        show(from + step * (to - from) / steps);
        co_yield Seconds{time / steps};
    }
    show(to);
    if (callback)
        callback();
    // The callback has already run here; whoever waits for the routine gets one more step with the
    // final value on show.
    if (steps > 0)
        co_yield Seconds{time / steps};
}

} // namespace

// A clip whose length is not found counts as 1 s. The animator must exist, which PlayAnimation
// checks before calling.
float ColorUtils::GetAnimTime(const Handle<Animator>& animator, std::string_view playAnimName)
{
    return animator->ClipLength(playAnimName).value_or(1);
}

// The scale tween serves as the timer, so an object at another scale also ends at 1.
void ColorUtils::TransformDelayWork(const Handle<SceneObject>& transform, float delayTime, Callback action)
{
    Tweens::Scale(transform, 1, delayTime).OnComplete(std::move(action));
}

// Without an action there is nothing to wait for, and the routine ends at once.
Routine ColorUtils::DelayWork(float delayTime, Callback action)
{
    if (!action)
        co_return;
    co_yield Seconds{delayTime};
    action();
}

Routine ColorUtils::PlayAnimation(Handle<Animator> animator, std::string playAnimName, std::string endAnimName,
                                  Callback action)
{
    if (!animator)
        co_return;
    animator->Play(playAnimName);
    if (endAnimName.empty() && !action)
        co_return;

    co_yield Seconds{GetAnimTime(animator, playAnimName)};
    // Tested again because the animator may have gone during the wait. The action runs either way.
    if (animator && !endAnimName.empty())
        animator->Play(endAnimName);
    if (action)
        action();
}

void ColorUtils::TweenOpen(const Handle<SceneObject>& target)
{
    constexpr float kGrowSeconds = 0.16f;
    // Read before the scale is set to 0, since this is the size the object settles at.
    const Vec3 scale = target->LocalScale();
    target->SetLocalScale(0);
    Sequence{}
        .Then(Tweens::Scale(target, scale * kOvershoot, kGrowSeconds))
        .Then(Tweens::Scale(target, scale, kSettleSeconds));
}

// Pulses to 1.1 and back in 0.16 s. The object is still at scale 1 when the callback runs, so
// hiding it is left to the caller.
void ColorUtils::TweenClose(const Handle<SceneObject>& target, Callback callback)
{
    target->SetLocalScale(1);
    Sequence{}
        .Then(Tweens::Scale(target, kOvershoot, kSettleSeconds))
        .Then(Tweens::Scale(target, 1, kSettleSeconds))
        .OnComplete(std::move(callback));
}

void ColorUtils::TweenBuyBoost(const Handle<SceneObject>& target)
{
    constexpr float kSwollen = 1.2f;
    constexpr float kSwellSeconds = 0.1f;
    constexpr float kShrinkSeconds = 0.05f;
    Sequence{}.Then(Tweens::Scale(target, kSwollen, kSwellSeconds)).Then(Tweens::Scale(target, 1, kShrinkSeconds));
}

Routine ColorUtils::Shake(Handle<SceneObject> root)
{
    constexpr float kDegrees = 10;
    return Wiggle(kDegrees, [root](float angle, float seconds) { Tweens::LocalRotate(root, {0, 0, angle}, seconds); });
}

Routine ColorUtils::HorizonalMove(Handle<SceneObject> root)
{
    constexpr float kDistance = 30;
    return Wiggle(kDistance, [root](float x, float seconds) { Tweens::LocalMove(root, {x, 0, 0}, seconds); });
}

Routine ColorUtils::Scale(Handle<SceneObject> root, Callback callback)
{
    // The callback comes after 0.3 + 3 * 0.25 = 1.05 s: the delay, the swelling, the shrinking and
    // one beat of rest.
    constexpr float kDelaySeconds = 0.3f;
    constexpr float kSwollen = 1.3f;
    constexpr float kBeatSeconds = 0.25f;

    co_yield Seconds{kDelaySeconds};
    for (const float scale : {kSwollen, 1.0f}) {
        Tweens::Scale(root, scale, kBeatSeconds);
        co_yield Seconds{kBeatSeconds};
    }
    co_yield Seconds{kBeatSeconds};
    if (callback)
        callback();
}

Routine ColorUtils::DoProgressJump(Handle<Slider> slider, float from, float to, float time, Callback callback)
{
    return Count(from, to, time, [slider](float value) { slider->SetValue(value); }, std::move(callback));
}

Routine ColorUtils::DoNumberJump(Handle<LabelBase> text, std::string prefix, std::string suffix, float from, float to,
                                 float time, Callback callback)
{
    const auto show = [=](float value) { text->SetText(fmt::format("{}{:.2f}{}", prefix, value, suffix)); };
    return Count(from, to, time, show, std::move(callback));
}

Routine ColorUtils::DoNumberJump(Handle<LabelBase> text, int from, int to, float time, std::string suffix)
{
    // The cast cuts off the fraction: from 0 to 10 in 0.1 s shows 0, 3, 6 and 10.
    const auto show = [=](float value) { text->SetText(fmt::format("{}{}", static_cast<int>(value), suffix)); };
    return Count(static_cast<float>(from), static_cast<float>(to), time, show, {});
}

} // namespace lorimel
