#pragma once

#include "match/board/content/ISlotModifier.h"
#include "match/board/content/Roles.h"
#include "match/board/generation/GeneratorGroup.h"

#include <span>

namespace lorimel {

/// The top cell of a column, where new pieces enter the board.
class SlotGenerator final : public ISlotModifier, public IDefaultSlotContent, public INeedToBeSetup {
public:
    static bool IsTagVisible(const SlotSettings& slot);

    bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& slot) const override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;

    GeneratorGroup& Group() { return generatorGroup_; }

    /// The unbroken run of empty cells from the top of its column; 0 while its own cell is taken.
    int CountEmptyCells() const;

    /// Lets the pieces fall in, in order, for as long as its cell is free. The first of them have designed records.
    void Spawn(std::span<const int> elementIds, std::span<const SlotContent> records);

private:
    GeneratorGroup generatorGroup_{nullptr};
};

} // namespace lorimel
