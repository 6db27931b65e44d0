#pragma once

#include "liveops/treasure/RandomLevelHelper.h"

namespace lorimel {

struct StorageTreasureData;

/// The state of the treasure run. All but the mode is in the save.
class TreasureInfo {
public:
    static constexpr int kChestCount = 3;

    StorageTreasureData& GetTreasureStorageMgr() const;

    RandomLevelHelper::Run treasureLevels() const;
    void SetTreasureLevels(const RandomLevelHelper::Run& run);

    /// Chests count from 1.
    bool IsCollected(int chest) const;
    void SetCollected(int chest, bool collected);

    bool isTreasureMode = false;
};

} // namespace lorimel
