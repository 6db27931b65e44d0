/*
 * Draws one target's icon and number, and swaps the number for an animated tick on completion. The
 * owning goal decides what to show and calls ShowValue or Complete; the counter keeps just the
 * last number, its colour and whether it is finished. Its parts are looked up by name on creation,
 * so the prefab's node names must match the paths used here.
 */
#include "match/session/goals/TargetCounter.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "gamedata/family/MatchCue.h"
#include "match/pieces/color/PieceColors.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/pieces/effects/Burst.h"
#include "match/session/goals/GoalIcon.h"

namespace lorimel {
namespace {

constexpr MatchCue kCounted = MatchCue::Named("TargetCounter.Counted");
constexpr float kBurstSeconds = 1;
constexpr float kTickPeakScale = 2;
constexpr float kTickStepSeconds = 0.2f;

} // namespace

void TargetCounter::OnCreate()
{
    nodeTarget = Owner().Require("Icon");
    counter_ = Owner().Require<LabelBase>("TargetCounterItem/CounterBG/Counter");
    targetComplete_ = Owner().Require("TargetCounterItem/CompleteBG");
    // The tick stays hidden until Complete.
    targetComplete_->SetActive(false);
}

void TargetCounter::ShowValue(int value)
{
    // The first number appears without a burst, as the old value is still 0. Going from 0 to 12 is
    // quiet, 12 to 11 bursts, and 11 to 11 is quiet again.
    if (value != oldValue_ && oldValue_ > 0)
        PlayEffect();
    oldValue_ = value;
    counter_->SetText(std::to_string(value));
}

void TargetCounter::Complete()
{
    // From here on Control passes this counter over, so the steps below are not repeated by later
    // refreshes.
    complete_ = true;
    PlayEffect();
    // Hiding the parent takes the number's background away together with its label.
    counter_->Owner().Parent()->SetActive(false);
    PlayTargetCompleteAnim();
    kCounted.PlaySound();
}

void TargetCounter::SetSprite(const AssetRef<Sprite>& sprite)
{
    // A failed lookup leaves the present picture in place.
    if (sprite)
        nodeTarget->GetComponent<Image>()->SetSprite(sprite);
}

void TargetCounter::SetColor(ItemColor color)
{
    color_ = color;
    SetSprite(LoadGoalIcon(ColorName(color)));
    SetSpriteColor::PaintTree(Owner(), color);
}

void TargetCounter::PlayEffect()
{
    if (const Handle<SceneObject> burst = ShowEffect(kCounted, OwnerHandle(), kBurstSeconds))
        burst->SetLayerOfTree(Owner().Layer());
}

void TargetCounter::PlayTargetCompleteAnim()
{
    targetComplete_->SetActive(true);
    // The tick grows from nothing to double size and settles at its normal size, in two steps of
    // 0.2 seconds, 0.4 in all.
    targetComplete_->SetLocalScale(0);
    Sequence{}
        .Then(Tweens::Scale(targetComplete_, kTickPeakScale, kTickStepSeconds))
        .Then(Tweens::Scale(targetComplete_, 1, kTickStepSeconds))
        .BoundTo(targetComplete_);
}

void TargetCounterIngredient::ShowElement(int elementId)
{
    // The prefixed form of the table's name is tried first.
    SetSprite(LoadGoalIcon(GoalIconNameOf(elementId)));
}

} // namespace lorimel
