#pragma once

#include "framework/singleton/CommonSingleton.h"
#include "gamedata/tables/StoreManager.h"

namespace lorimel {

/// Draws the levels of a treasure run, and rolls reward groups.
// TODO(RandomLevelHelper): both of these.
class RandomLevelHelper final : public CommonSingleton<RandomLevelHelper> {
public:
    /// 0 for a level without a row.
    int getLevelDiffcult(int level) const
    {
        const Checked<const TableLevelInfo> row = StoreManager::Instance().GetLevelInfo(level);
        return row ? row->difficulty : 0;
    }
};

} // namespace lorimel
