#pragma once

#include "match/board/content/IChip.h"
#include "match/pieces/PieceRoles.h"
#include "match/pieces/color/PieceColors.h"

namespace lorimel {

/// A balloon that only a match of its own colour pops, or a blast.
class ColorBalloon final : public IChip, public ColoredSetup, public IDestroyable, public IGeneratedWithProbability {
public:
    void Initialize() override;
    std::string GetGoalIconName(const std::string& name) const override { return name + ColorName(color_); }

    Routine Destroying() override;
    int DestroyReward() const override { return 1; }
};

} // namespace lorimel
