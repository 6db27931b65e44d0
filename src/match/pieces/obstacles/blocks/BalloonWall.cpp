/*
 * Walls that share a group id each keep their own copy of one count, and events on the bus keep
 * the copies in step. A wall's first hit fires the layer change, at which each wall of the group
 * lowers its count, and the hit wall then puts out its lamp. When the count comes to 1, a second
 * event makes each wall of the group hit its own cell, and that hit starts the fall.
 */
#include "match/pieces/obstacles/blocks/BalloonWall.h"

#include "framework/events/EventBusManager.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kLampGoesOut = MatchCue::Named("BalloonWall.LampGoesOut");
constexpr MatchCue kFalls = MatchCue::Named("BalloonWall.Falls");
constexpr float kBurstSeconds = 1.25f;

} // namespace

void BalloonWall::Initialize()
{
    IBlock::Initialize();
    // Only a hit that reaches the wall puts out its lamp: one that a cage takes leaves it to be hit again.
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
    EventBusManager::Subscribe(EventManagerType::LevelCreated, this, &BalloonWall::SlotContentGenerated);
    EventBusManager::Subscribe(EventManagerType::BalloonWallLayerChange, this, &BalloonWall::BalloonWallLayerChange);
    EventBusManager::Subscribe(EventManagerType::BalloonWallDestroy, this, &BalloonWall::BalloonWallDestroy);
}

void BalloonWall::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    groupId_ = info["GroupID"].Int();
    const int shapes = static_cast<int>(wallSceneObjects_.size());
    const int wallDirection = ReadCount(info, "WallDirection", shapes);
    for (int i = 0; i < shapes; ++i)
        wallSceneObjects_[i]->SetActive(i + 1 == wallDirection);
}

int BalloonWall::GetBalloonWallCountByGroupID(int groupId)
{
    return Count<BalloonWall>([groupId](const Handle<BalloonWall>& wall) { return wall->groupId_ == groupId; });
}

int BalloonWall::Hit(HitReason reason, const Handle<ILiveContent>&, bool)
{
    // The flag is lowered as it is read. This comes before the lamp check, which would turn away a
    // wall whose lamp is already out.
    if (std::exchange(destroyAllGroupIdSame_, false)) {
        willbeDestroyed = true;
        StartRoutine(DestroyRoutine());
        return DestroyReward();
    }
    // The lamp is marked last, so a hit that the first two checks turn away does not use it up.
    if (!IsActiveContent() || IsDestroying() || std::exchange(ballAlreadyHide_, true))
        return 0;

    hitReason = reason;
    // This wall hears it as the others do.
    EventBusManager::Fire(EventManagerType::BalloonWallLayerChange, groupId_);
    if (layer_ <= 0)
        return 0;
    Project::onSlotContentPrepareToDestroy.Raise(this);
    OnChangeLayer(layer_);
    return DestroyLayerReward();
}

void BalloonWall::OnChangeLayer(int layer)
{
    ShowBurst(layer > 0 ? kLampGoesOut : kFalls, slot, kBurstSeconds);
    ball_->SetActive(false);
    if (layer == 1)
        EventBusManager::Fire(EventManagerType::BalloonWallDestroy, groupId_);
}

void BalloonWall::SlotContentGenerated()
{
    // A group of three walls starts at 4 and goes 3, 2, 1 as its lamps go out.
    layer_ = GetBalloonWallCountByGroupID(groupId_) + 1;
}

void BalloonWall::BalloonWallLayerChange(int groupId)
{
    if (groupId == groupId_)
        --layer_;
}

void BalloonWall::BalloonWallDestroy(int groupId)
{
    if (groupId != groupId_ || !slot)
        return;
    // Raised before the cell is hit, or Hit would return 0 for a wall whose lamp is out.
    destroyAllGroupIdSame_ = true;
    slot->HitAndScore();
}

} // namespace lorimel
