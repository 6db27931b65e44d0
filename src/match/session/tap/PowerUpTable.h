#pragma once

#include "analytics/BIMatchLevel.h"
#include "engine/core/Checked.h"
#include "framework/render/SpriteInfo.h"

#include <string>
#include <vector>

namespace lorimel {

/// A power-up, and the size of the group that makes it.
struct Combination {
    bool IsSuitable(std::size_t chips) const { return chips >= minCount; }

    std::string bombTemplateName;
    std::size_t minCount;
    /// Where analytics counts those made.
    int MatchLevelRecord::* tally;
    /// The faces that the chips of such a group wear.
    std::vector<SpriteInfo> helper;
};

/// Five chips make a rocket, seven a bomb and nine a colour bomb.
class PowerUpTable {
public:
    /// Fills the table, and loads its pictures.
    void SetCombinations();

    /// The best power-up that so many chips make; empty for too few.
    Checked<const Combination> For(std::size_t chips) const;

private:
    std::vector<Combination> combinations_;
};

} // namespace lorimel
