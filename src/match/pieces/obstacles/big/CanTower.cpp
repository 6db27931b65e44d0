#include "match/pieces/obstacles/big/CanTower.h"

#include "engine/animation/clip/Animator.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"
#include "ui/widgets/AnimEnd.h"

namespace lorimel {

namespace {

constexpr MatchCue kCanFalls = MatchCue::Named("CanTower.CanFalls");
constexpr float kBurstSeconds = 1;
constexpr const char* kShake = "isShake";

} // namespace

void CanTower::Initialize()
{
    BigBlock::Initialize();
    shakeAnimator_ = Owner().Find<Animator>("Icon");
    Owner().Find<AnimEnd>("Icon")->Action0 = [this] { shakeAnimator_->SetBool(kShake, false); };
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
}

void CanTower::OnSetup(const Handle<Slot>& cell)
{
    BigBlock::OnSetup(cell);
    layer_ = GetLayerCount();
}

void CanTower::OnChangeLayer(int)
{
    CurrentLayerObject()->SetActive(false);
    // The last can is announced by the hit that ends the tower.
    Project::onSlotContentPrepareToDestroy.Raise(this);
    shakeAnimator_->SetBool(kShake, true);
    // The clatter belongs to the can that now stands on top, and goes with it.
    ShowBurst(kCanFalls, layerObjects_.at(GetLayerCount() - layer_), kBurstSeconds);
}

Vec3 CanTower::GoalIconStart() const
{
    const Handle<SceneObject> can = CurrentLayerObject();
    return can ? can->Position() : BigBlock::GoalIconStart();
}

Handle<SceneObject> CanTower::CurrentLayerObject() const
{
    const int fallen = GetLayerCount() - layer_;
    return fallen > 0 ? layerObjects_.at(fallen - 1) : nullptr;
}

} // namespace lorimel
