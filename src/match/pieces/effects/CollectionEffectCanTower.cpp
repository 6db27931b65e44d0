/*
 * Makes a can look as if it leaves its tower and flies to the goal. SetItem puts the icon where
 * the tower's current can stands, and MoveToTarget starts from that position, so it has to come
 * second.
 */
#include "match/pieces/effects/CollectionEffectCanTower.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "match/pieces/obstacles/big/CanTower.h"

namespace lorimel {
namespace {

constexpr Vec3 kStartScale{0.4f, 0.4f, 1};
constexpr float kFullScale = 0.9f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr FloatRange kToss{0.5f, 1};

} // namespace

void CollectionEffectCanTower::SetItem(const Handle<ISlotContent>& item, ItemColor)
{
    const Handle<CanTower> tower = item.As<CanTower>();
    const Handle<SceneObject> can = tower ? tower->CurrentLayerObject() : Handle<SceneObject>{};
    // For another piece, or a tower with no can left, the effect keeps its own place and sorting.
    if (!can)
        return;
    const Handle<SpriteRenderer> picture = can->GetComponent<SpriteRenderer>();
    icon_->Owner().SetLayer(can->Layer());
    // Layer and sorting are the can's, so the icon is drawn at the same depth as the can it stands
    // for.
    icon_->SetSortingLayer(picture->GetSortingLayer());
    icon_->SetSortingOrder(picture->SortingOrder());
    Owner().SetPosition(can->Position());
}

Routine CollectionEffectCanTower::MoveToTarget(Vec3 destination)
{
    // The path first rises by 0.5 to 1 unit: from a height of 2, it bends between 2.5 and 3.
    const Vec3 bend = Owner().Position() + Vec3{Random::Range(-1, 1), Random::Range(kToss.min, kToss.max), 0};
    icon_->Owner().SetLocalScale(kStartScale);
    Tweens::Scale(icon_, kFullScale, kGrowSeconds).Eased(Ease::InCubic);
    Tweens::FollowPath(this, {bend, destination}, kFlightSeconds, PathType::CatmullRom).Eased(Ease::InCubic);
    // Waits for the flight; the growth takes half that time and is over by then.
    co_yield Seconds{kFlightSeconds};
}

} // namespace lorimel
