#pragma once

#include "match/board/content/ISlotModifier.h"
#include "match/board/level/SlotSettings.h"

namespace lorimel {

/// Marks a cell that collects the ingredients that land on it.
class IngredientHolder final : public ISlotModifier {
public:
    static bool IsTagVisible(const SlotSettings& slot) { return slot.HasContent("IngredientHolder"); }
};

} // namespace lorimel
