#pragma once

#include "gamedata/inventory/AubrellPos.h"
#include "gamedata/inventory/GoodId.h"

#include <functional>
#include <vector>

namespace lorimel {

/// One gain, as the reward windows take it.
struct AddGoodData {
    GoodId type{};
    int beforeValue = 0;

    /// In seconds for infinite lives.
    int addValue = 0;
    AubrellPos pos{};

    /// The player has it already, so a reward window only shows it.
    bool credited = false;

    /// A gain on top of what the player has now.
    static AddGoodData Of(GoodId type, int amount, AubrellPos pos = {});
};

using RewardList = std::vector<AddGoodData>;

/// Run with 0 when a reward window has finished.
using RewardCallback = std::function<void(int)>;

} // namespace lorimel
