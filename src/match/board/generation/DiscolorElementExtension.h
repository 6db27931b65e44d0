#pragma once

#include "match/board/generation/GeneratorGroup.h"

namespace lorimel {

/// Where a colour-changing piece gets its colours: from a list in turn, or by weighted draws.
struct DiscolorElementExtension {
    /// The real colours of `randomList`; none unless `randomListCount` is above 0.
    std::vector<ItemColor> RandomItemColorList() const;

    /// Draws from the group in place of walking the list.
    bool activeDiscolorRandom = false;
    int randomListCount = 0;
    std::vector<int> randomList;
    GeneratorGroup discolorElementOfGroup;
};

} // namespace lorimel
