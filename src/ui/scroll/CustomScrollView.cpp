/*
 * Moves the panel by reading the pointer each frame. OnUpdate notes where a press starts,
 * FollowPointer adds the movement since the last reading, and SpringBack tweens the panel to an
 * end on release. Both ends are worked out afresh from the nearest canvas above, so the panel has
 * to stand under one.
 */
#include "ui/scroll/CustomScrollView.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/core/DebugUtil.h"
#include "ui/scroll/InputUtils.h"

namespace lorimel {

namespace {

constexpr float kOverscroll = 50;
constexpr float kSpringSeconds = 0.3f;

} // namespace

void CustomScrollView::SetShowing(bool showWaiting)
{
    // Forgets the touch, so that a finger still held after the wait cannot drag on without a new
    // press.
    touching_ = false;
    showWaiting_ = showWaiting;
}

void CustomScrollView::OnResume()
{
    touching_ = false;
    if (Owner().LocalPosition().y < Lowest() - kOverscroll)
        Tweens::LocalMoveY(Owner(), Lowest(), kSpringSeconds);
}

float CustomScrollView::GetContainerHeight() const
{
    // Follows the handle without a test; OnUpdate looks for a canvas before it gets here.
    return GetNearestCanvas(Owner())->GetRectTransform().Height() - offsets_;
}

Handle<Canvas> CustomScrollView::GetNearestCanvas(const SceneObject& object)
{
    return object.Parent() ? object.Parent()->GetComponentInParent<Canvas>() : nullptr;
}

void CustomScrollView::OnUpdate()
{
    if (showWaiting_ || !GetNearestCanvas(Owner()))
        return;
    // The frame of the press just records the pointer; movement counts from the next one. A press
    // counts wherever on the screen it falls.
    if (InputUtils::OnPressed()) {
        touching_ = true;
        lastPointerY_ = InputUtils::GetTouchPosition().y;
    } else if (InputUtils::OnReleased()) {
        touching_ = false;
        SpringBack();
    } else if (touching_ && InputUtils::OnHeld()) {
        FollowPointer();
    }
}

float CustomScrollView::Highest() const
{
    // In a container 1000 high, a panel 1800 high runs from 500, where the tops meet, to 1300,
    // where the bottoms meet.
    return RectTransform::Of(Owner()).Height() - Lowest();
}

void CustomScrollView::FollowPointer()
{
    const Vec3 position = Owner().LocalPosition();
    // Tested before the move, so one quick step can still carry the panel past the limit;
    // SpringBack fetches it from there.
    if (position.y <= Lowest() - kOverscroll || position.y >= Highest() + kOverscroll)
        return;
    // The finger's movement in pixels moves the panel as far in the canvas's units, whatever the canvas's scale.
    const float pointerY = InputUtils::GetTouchPosition().y;
    const float pixels = pointerY - std::exchange(lastPointerY_, pointerY);
    Owner().SetLocalPosition(position + kUp * pixels);
    DebugUtil::Log("local Y:{}", Owner().LocalPosition().y);
}

void CustomScrollView::SpringBack()
{
    const float y = Owner().LocalPosition().y;
    if (y < Lowest() - kOverscroll)
        Tweens::LocalMoveY(Owner(), Lowest(), kSpringSeconds);
    else if (y > Highest() + kOverscroll)
        Tweens::LocalMoveY(Owner(), Highest(), kSpringSeconds);
}

} // namespace lorimel
