#pragma once

#include "engine/time/DateTime.h"
#include "framework/singleton/BaseManager.h"
#include "gamedata/tables/ActivityTables.h"
#include "gamedata/tables/CachedTable.h"

namespace lorimel {

/// The one-time pass, which pays medals for a level by how few attempts it took.
// TODO(OneTimePassMgr): all of it.
class OneTimePassMgr final : public BaseManager<OneTimePassMgr> {
public:
    bool isActiveStart() const { return false; }

    /// The attempts at a level, which are kept under `MatchRecord::EnterTimeKey`.
    int EnterCount(int level) const { return 0; }
    /// The medals for a win after that many attempts.
    int AddRewardCount(int retryCount) const { return 0; }
    /// How often the pass has been started again.
    int OneTimePlayCount() const { return 0; }
    std::string CurrentActivityId() const { return {}; }
    Checked<const TableMakeBreakthrough> breakThroughById(int id) const
    {
        return CachedTable<TableMakeBreakthrough>::Find(id);
    }

    /// Whether the player's level and the server's time call for the pass to run.
    bool needShowOpenPanel() const { return false; }
    void Active() {}
    void DisActive() {}

    /// The lowest level that takes part; at first, none.
    int StartMinLevel = std::numeric_limits<int>::max();
    DateTime m_EndTime;
};

} // namespace lorimel
