#pragma once

#include "match/board/grid/int2.h"
#include "match/pieces/mixes/IChipMix.h"

namespace lorimel {

/// A mix that spreads from the cell of the tapped bomb.
class CenteredMix : public IChipMix {
    LORIMEL_DESCRIBE(CenteredMix, IChipMix, score_)

public:
    void Prepare(const Handle<IChip>& firstChip, const Handle<IChip>& secondChip,
                 const std::vector<Handle<Slot>>& combineSlots, const Handle<IChip>& clickChip) override;

protected:
    /// The board stays still this long after the last hit.
    static constexpr float kLingerSeconds = 0.5f;

    /// Blasts every cell in play whose distance from the centre, by that measure, is `ring`. False when none is.
    bool BlastRing(int ring, int (*measure)(int2 from, int2 to));
    void ShowScore() const;

    int2 position_;
    /// Of the first bomb, if it has one.
    ItemColor color_ = ItemColor::Unknown;

private:
    /// The template's own, plus the rewards of the two bombs.
    int score_ = 0;
};

} // namespace lorimel
