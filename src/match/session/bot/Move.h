#pragma once

#include "match/session/tap/TapGroups.h"

#include <string>

namespace lorimel {

/// A group that could be tapped, scored by the weights of MovesConfig, and the best cell to tap it on.
class Move {
public:
    /// `endStep`: the level is in its last moves, in which only goals matter.
    Move(SlotGroup group, bool endStep);

    std::string ToString() const;

    SlotGroup slots;
    Handle<Slot> clickSlot;
    float potential = 0;

private:
    float SizeBonus() const;
    float RateObstaclesBeside(bool endStep) const;
    void RateBombs(bool endStep);

    /// A power-up appears on the tapped cell, so that should lie beside a bomb, or near one.
    void LookforFutureCombine();
    /// Two rockets clear the row and column of the tapped one.
    void LookForDoubleRocketClickSlot(bool endStep);
};

} // namespace lorimel
