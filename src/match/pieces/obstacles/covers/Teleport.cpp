/*
 * Keeps the target's coordinate from setup, turns it into a cell once the board's content has been
 * generated, and from then on tries at each update to send its chip there. A transfer needs the
 * cooldown to be over, both cells to be free for it, and the chip to be near the middle of its
 * cell.
 */
#include "match/pieces/obstacles/covers/Teleport.h"

#include "engine/object/Scene.h"
#include "engine/time/Time.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/level/SlotSettings.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

namespace {

/// Squared. A chip that is farther from the middle of the cell is still on its way in.
constexpr float kReach = Project::slot_offset * Project::slot_offset / 6;

bool ChipsMayFall()
{
    const auto& session = SessionInfo::current;
    return session && session->isPlaying && session->beginGravity && session->rule && !session->rule->shuffling &&
           !session->rule->combinating;
}

} // namespace

void Teleport::OnKill()
{
    ISlotModifier::OnKill();
    Destroy(std::exchange(exit_, {}));
}

void Teleport::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    targetPosition_ = info["target"].Coordinate;
    // The board is built cell by cell, so the target may not be there yet.
    Project::onSlotContentGenerated.Add(this, &Teleport::FindTarget);
}

void Teleport::FindTarget()
{
    Project::onSlotContentGenerated.Remove(this, &Teleport::FindTarget);
    target_ = Slot::HasSlot(targetPosition_);
    // Without a target cell the teleport removes itself. The return matters, since OnKill has
    // already let go of the exit mark used below.
    if (!target_) {
        slot->DetachContent(this);
        Kill();
        return;
    }
    exit_->SetParent(target_->OwnerHandle());
    exit_->SetLocalPosition(kZero);
}

void Teleport::OnUpdate()
{
    cooldown_ -= Time::Delta();
    if (cooldown_ > 0 || !IsWayOpen())
        return;
    // Restarted before the distance is looked at, so a chip that is still on its way in is tried
    // again only after the full delay.
    cooldown_ = delay_;
    const Vec2 offset{slot->Chip()->Owner().LocalPosition()};
    // Both sides are squared, which spares a root. The limit of a sixth of the squared spacing
    // means a distance of about 0.41 of the spacing between cells.
    if (glm::dot(offset, offset) <= kReach)
        TeleportChip(slot->Chip(), target_);
}

bool Teleport::IsWayOpen() const
{
    if (!slot || !target_ || !ChipsMayFall() || !target_->IsEmpty() || Slot::IsOccupied(target_))
        return false;
    const Handle<IChip> chip = slot->Chip();
    return chip && !chip->IsBig() && !chip->otherMoving && !slot->Block() && !slot->Cage() && !Slot::IsOccupied(slot);
}

void Teleport::TeleportChip(const Handle<IChip>& chip, const Handle<Slot>& target)
{
    if (!chip || chip->IsDestroying() || target->Chip() || (target->Block() && !target->Block()->CanItContainChip()))
        return;
    target->SetChip(chip);
    chip->Owner().SetLocalPosition(kZero);
}

bool Teleport::IsTagVisible(const SlotSettings& settings)
{
    return settings.HasContent("Teleport");
}

} // namespace lorimel
