/*
 * Tracks whether a control is pressed and turns that into a squash that springs back on release.
 * Pointer events go through SetPressed, which records the depth and time of each change, and
 * Modify asks Depth for the current value whenever it is applied.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

#include <glm/gtc/matrix_transform.hpp>

namespace lorimel {

namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kSpringSeconds = 0.28f;
constexpr float kSpringTurns = 1.25f;

/// A press shows this deep on its very first frame.
constexpr float kFirstDepth = 0.5f;

/// Anything larger, such as a veil that closes its window, stays still.
constexpr float kLargestSquashed = 700;

} // namespace

bool Control::IsUsable() const
{
    // The walk starts at the control itself, and one group that is not interactable, however far
    // up, is enough to block it.
    for (Handle<SceneObject> object = OwnerHandle(); object; object = object->Parent()) {
        if (const CanvasGroup* group = FindEnabled<CanvasGroup>(*object); group && !group->Interactable())
            return false;
    }
    return interactable_ && IsRunning();
}

void Control::Modify(Appearance& appearance) const
{
    appearance.greyed |= greyWhenOff_ && !interactable_;
    const float scale = LerpUnclamped(1.0f, squash_, Depth());
    if (scale == 1 || GetRectTransform().Width() > kLargestSquashed)
        return;
    const Vec3 center = GetRectTransform().WorldCenter();
    // Moving the centre to the origin and back makes the control shrink in place.
    appearance.distortion =
        glm::translate(glm::scale(glm::translate(appearance.distortion, center), Vec3{scale}), -center);
}

void Control::OnPointerDown(const PointerEvent&)
{
    SetPressed(IsUsable());
}

void Control::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Control::OnDisable()
{
    // With no depth left to spring back from, the control is at rest when enabled again.
    pressed_ = false;
    depthAtChange_ = 0;
}

void Control::OnFieldsChanged()
{
    UiComponent::OnFieldsChanged();
    if (Owner().IsTemplate())
        EnsureTappable(Owner());
}

float Control::Depth() const
{
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - changedAt_);
    if (pressed_)
        return Lerp(kFirstDepth, 1.0f, elapsed / kPressSeconds);
    const float progress = Clamp01(elapsed / kSpringSeconds);
    // The fading swing passes below zero: 0.4 of the way after a release at depth 1 it is at
    // -0.36. Modify therefore needs the unclamped blend.
    return depthAtChange_ * (1 - progress) * (1 - progress) * std::cos(progress * kSpringTurns * 2 * kPi);
}

void Control::SetPressed(bool pressed)
{
    if (pressed == pressed_)
        return;
    // The depth must be read before the time and state change, since it depends on both; a release
    // halfway through a press then springs back from where it was.
    depthAtChange_ = Depth();
    changedAt_ = Time::UnscaledNow();
    pressed_ = pressed;
}

} // namespace lorimel
