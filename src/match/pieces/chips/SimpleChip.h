/*
 * Declares the cube, which takes its colour through the shared set-up and adds its own way of
 * going.
 */
#pragma once

#include "match/board/content/IChip.h"
#include "match/pieces/PieceRoles.h"
#include "match/pieces/color/PieceColors.h"

namespace lorimel {

/// The ordinary coloured cube, cleared in groups.
class SimpleChip final : public IChip,
                         public ColoredSetup,
                         public IDestroyable,
                         public IDefaultSlotContent,
                         public IShuffled {
public:
    void HideCanClickTip() override;

    // Pops the chip, unless it is being combined, in which case it only waits.
    Routine Destroying() override;
    int DestroyReward() const override { return 1; }
    bool CanBeSetInNewSlot(const LevelDesign&, const SlotSettings&) const override { return true; }

private:
    // Scores one point and tints the burst's shards in the chip's colour.
    void Pop();
};

} // namespace lorimel
