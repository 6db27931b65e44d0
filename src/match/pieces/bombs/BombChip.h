#pragma once

#include "match/board/grid/int2.h"
#include "match/pieces/PieceRoles.h"
#include "match/pieces/chips/FramedChip.h"

namespace lorimel {

/// What all bombs have in common. One goes off when its cell is hit: its `Destroying` is the explosion.
class BombChip : public FramedChip, public IBomb, public IDestroyable {
public:
    /// Hits a cell with a blast, if it is in play.
    static void Blast(int2 cell, const Handle<ILiveContent>& from);

    void Explode() override;
    /// Empty for bombs that the bot does not weigh.
    std::vector<Handle<Slot>> GetExplodeScope() override { return {}; }
    int DestroyReward() const override { return 3; }

protected:
    /// The cells in play at that distance in each direction.
    std::vector<Handle<Slot>> CellsAround(std::span<const Side> sides, int distance = 1) const;

    /// Earns the coins if it goes off during the end-of-level bonus.
    static void PayBonus(int coins);

    /// Draws its sprites among those of a row, each `step` orders above the one before.
    void OrderSprites(int row, int step) const;
};

/// The role of the bombs that the tap rule makes.
class TapRuleExclusive : public ILevelRuleExclusive {
public:
    bool IsCompatibleWith(const Handle<LevelRule>& rule) const override;
};

} // namespace lorimel
