/*
 * Replaces each cell's list of fall directions with the straight sides its record turns on, then
 * calls CulculateFallingSlot. The old list is cleared even without a record.
 */
#include "match/board/extensions/AntiGravitation.h"

#include "match/board/Slot.h"

namespace lorimel {

void AntiGravitation::Setup(const LevelExtensionInfo& settings)
{
    for (const auto& [position, slot] : Slot::all) {
        const Checked<const SlotExtension> record = settings.GetSlot(position);
        slot->falling.clear();
        for (const Side side : kStraightSides) {
            if (record && (*record)[EnumName(side)].Bool())
                slot->falling.push_back({side, {}});
        }
        slot->CulculateFallingSlot();
    }
}

} // namespace lorimel
