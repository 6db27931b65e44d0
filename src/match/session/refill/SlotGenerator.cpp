/*
 * Lets new pieces into a column through its top cell. Setup picks the generator group that the
 * cell's content names and registers this generator under its column. A refill then asks
 * CountEmptyCells for the room, draws from the group, and hands the ids to Spawn, which creates
 * the pieces one after another in the same cell.
 */
#include "match/session/refill/SlotGenerator.h"

#include "gamedata/tables/StoreManager.h"
#include "match/board/Project.h"
#include "match/board/content/IChip.h"
#include "match/board/generation/ElementId.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/session/SessionAssistant.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

/// New pieces start this far above the board's top row, stacked so many cells apart.
constexpr float kSpawnClearance = 1.45f;
constexpr float kSpawnSpacingCells = 1.3f;

bool HasRoom(const Handle<Slot>& cell)
{
    return !cell->Chip() && !cell->Block() && !Slot::IsOccupied(cell);
}

} // namespace

bool SlotGenerator::IsTagVisible(const SlotSettings& slot)
{
    return slot.HasContent("Generator");
}

bool SlotGenerator::CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& slot) const
{
    return slot.position.y == design.Area().Up();
}

void SlotGenerator::OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info)
{
    generatorGroup_ = LevelDesign::Selected().generatorGroups.at(info["generatorGroupsIndex"].Int());
    generatorGroup_.Init();
    SessionAssistant::main->registerSlotGenerator(cell->X(), this);
}

int SlotGenerator::CountEmptyCells() const
{
    // Without room in the entry cell nothing can come in, whatever is free below.
    if (!slot || !HasRoom(slot))
        return 0;

    int count = 0;
    for (int y = SessionInfo::current->ActiveArea().Up(); y >= 0; --y) {
        const Handle<Slot> cell = Slot::HasSlot(slot->X(), y);
        // Gaps are passed over without ending the run: empty, missing, empty, chip from the top
        // counts 2.
        if (!cell || !cell->isActiveSlot)
            continue;
        if (!HasRoom(cell))
            break;
        ++count;
    }
    return count;
}

void SlotGenerator::Spawn(std::span<const int> elementIds, std::span<const SlotContent> records)
{
    // A call without ids raises no signal either.
    if (elementIds.empty())
        return;

    LevelDesign& design = LevelDesign::Selected();
    const float startHeight =
        Project::slot_offset * static_cast<float>(design.height - 1 - slot->Y()) + kSpawnClearance;
    // Every piece is created in this one cell, so the next follows only if the cell has room again
    // after the gravity step below.
    for (std::size_t i = 0; i < elementIds.size() && HasRoom(slot); ++i) {
        const int element = ElementOf(elementIds[i]);
        // The budget is charged on creation, so special pieces that were waiting count as well as
        // drawn ones.
        if (element == design.generatorExtension.elementId)
            --design.generatorExtension.amount;

        // On a board of height 9 with this cell in row 6, the first piece starts two cells plus
        // the clearance up, and the third 2.6 cells above the first.
        const Vec3 offset{0, startHeight + kSpawnSpacingCells * Project::slot_offset * static_cast<float>(i), 0};
        const Handle<ISlotContent> piece = FieldAssistant::main->CreateNewContent(
            element, StoreManager::Instance().GetMatchElementById(element)->prefabName, slot, offset,
            ColorOf(elementIds[i]), i < records.size() ? &records[i] : nullptr);
        if (const auto chip = piece.As<IChip>())
            chip->ShowOnlyWithinTheBoard();
        Slot::GravityReaction2(slot);
    }
    Project::onSlotContentGenerated.Raise();
}

} // namespace lorimel
