#pragma once

#include "gamedata/inventory/GoodId.h"

namespace lorimel {

/// Which boosters the player may use. One that has once been shown unlocked stays so, whatever the tables say later.
///
/// The preferences remember those of the start panel by number, and those of the bar by name.
namespace BoosterUnlocks {

/// The goods that a row of the coin shop sells.
GoodId GoodsOf(int shopItemId);

/// These unlock the booster if the player has reached its level.
bool IsOpenOnStartPanel(GoodId booster);
bool IsOpenOnBar(GoodId booster);

void MarkByNumber(GoodId booster);

} // namespace BoosterUnlocks

} // namespace lorimel
