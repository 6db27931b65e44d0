#pragma once

#include "framework/singleton/BaseManager.h"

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
};

} // namespace lorimel
