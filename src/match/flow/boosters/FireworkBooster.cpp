/*
 * Waits for a tap on a coloured cell, then sends a rocket to a random point near the middle of the
 * view. When the rocket arrives, one spark flies out for each lit cell that shares the tapped
 * cell's colour, and hits that cell on landing. The routine ends once the sparks are launched,
 * without waiting for them to land.
 */
#include "match/flow/boosters/FireworkBooster.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "match/board/Slot.h"
#include "match/board/scene/Content.h"
#include "match/board/scene/GameCamera.h"

namespace lorimel {

namespace {

/// How far from the middle of the view it may burst, and where it starts from there.
constexpr float kScatter = 2;
constexpr Vec3 kClimb{4, 12, 0};

} // namespace

bool FireworkBooster::IsTarget(const Slot& slot) const
{
    return IsPhysicalColor(slot.GetColor());
}

Routine FireworkBooster::Logic()
{
    co_yield PickTarget();
    if (IsCanceled())
        co_return;

    const ItemColor color = slot_->GetColor();
    // The tapped cell passes this test too, so at least one spark flies.
    std::erase_if(targets_, [color](const Handle<Slot>& slot) { return slot->GetColor() != color; });

    const Vec3 middle = GameCamera::main->fieldCamera->Owner().Position();
    const Vec3 burst{middle.x + Random::Range(-kScatter, kScatter), middle.y + Random::Range(-kScatter, kScatter), 0};
    const Handle<StrikeEffect> rocket = Content::Emit(rocketEffect_);
    // A burst at (1, 2) has the rocket start at (-3, -10).
    rocket->Owner().SetPosition(burst - kClimb);
    rocket->targetPosition = burst;
    rocket->onReach.Add(this, [this] { exploded_ = true; });
    rocket->Play();
    // Testing the handle as well ends the wait if the rocket goes away before it reports its
    // arrival.
    while (!exploded_ && rocket)
        co_yield NextFrame{};

    for (const Handle<Slot>& slot : targets_) {
        const Handle<StrikeEffect> spark = Content::Emit(strikeEffect_);
        spark->Owner().SetPosition(burst);
        spark->Repaint(color);
        spark->target = slot->OwnerHandle();
        // The handle is captured by value, because the spark lands after this loop has moved on.
        spark->onReach.Add(slot.Get(), [slot] { slot->HitAndScore(); });
        spark->Play();
    }
}

} // namespace lorimel
