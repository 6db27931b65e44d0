/*
 * Keeps one count per item in a map shared by the whole process, where an item without an entry
 * counts as 0.
 */
#include "gamedata/inventory/TempUseItemData.h"

#include <algorithm>

namespace lorimel {

TempUseItemData& TempUseItemData::Instance()
{
    static TempUseItemData instance;
    return instance;
}

int TempUseItemData::AddCount(GoodId item, int useCount)
{
    return tempUse_[item] += useCount;
}

int TempUseItemData::RemoveCount(GoodId item, int useCount)
{
    const auto entry = tempUse_.find(item);
    if (entry == tempUse_.end())
        return 0;
    // Taking 5 from 3 leaves 0, and the entry stays until ClearCount() or Reset().
    return entry->second = std::max(entry->second - useCount, 0);
}

int TempUseItemData::GetCount(GoodId item) const
{
    const auto entry = tempUse_.find(item);
    return entry == tempUse_.end() ? 0 : entry->second;
}

} // namespace lorimel
