#pragma once

#include "engine/object/Handle.h"

#include <optional>
#include <vector>

namespace lorimel {

class IChip;
class IChipMix;
struct BombMix;

/// Two bombs on the board, and the template of what they make together.
struct BombPair {
    Handle<IChip> first;
    Handle<IChip> second;
    Handle<IChipMix> mix;
};

/// The table of what two touching bombs make, the strongest pair first.
class MatchClickRuleHelper {
public:
    /// Loaded on first use.
    static const std::vector<BombMix>& GetBombMixes();
    /// Lets go of the templates.
    static void Clear();

    /// The strongest pair among the bombs, whichever of them was tapped; nothing when it has no mix.
    static std::optional<BombPair> FindPair(std::vector<Handle<IChip>> bombs);
};

} // namespace lorimel
