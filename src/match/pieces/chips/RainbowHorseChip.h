#pragma once

#include "match/pieces/PieceRoles.h"
#include "match/pieces/chips/FramedChip.h"

namespace lorimel {

/// Matches leave it alone: only a blast or a booster on its own cell sets it free.
class RainbowHorseChip final : public FramedChip, public IDestroyable, public IGeneratedWithProbability {
public:
    Routine Destroying() override;
    int DestroyReward() const override { return 1; }
};

} // namespace lorimel
