#pragma once

#include "framework/singleton/BaseManager.h"

namespace lorimel {

/// The piggy bank, which fills with each win.
// TODO(PiggyBankActivityMgr): all of it.
class PiggyBankActivityMgr final : public BaseManager<PiggyBankActivityMgr> {
public:
    /// Adds the share of the level just won, while the activity runs.
    void AddCoin2Saved() {}
};

} // namespace lorimel
