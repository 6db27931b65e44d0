/// The daily treasure run, for players who have finished the main levels.
#pragma once

#include "framework/singleton/BaseManager.h"
#include "gamedata/inventory/MUserInfoManager.h"

#include <fmt/format.h>

namespace lorimel {

// TODO(GameTreasureMgr): the run's levels, keys and chests.
class GameTreasureMgr final : public BaseManager<GameTreasureMgr> {
public:
    /// Whether the current or next match is a level of the run.
    bool IsTreasureMode() const { return treasureMode_; }
    void SetTreasureMode(bool on) { treasureMode_ = on; }

    /// The position of the run's next level.
    int GetTreasureLevel() const { return treasureLevel_; }
    void SetTreasureLevel(int levelIndex) { treasureLevel_ = levelIndex; }
    /// The next position and the length of the run, as "1/15".
    std::string TreasureLevelStr() const { return fmt::format("{}/15", GetTreasureLevel() + 1); }
    /// The level at that position of the run; past its end, the player's level.
    int GetLevel(int index) const { return MUserInfoManager::Instance().GetLevel(); }

    /// The level being prepared or played: the run's in treasure mode, else the player's own.
    int LevelInPlay() const
    {
        return IsTreasureMode() ? GetLevel(GetTreasureLevel()) : MUserInfoManager::Instance().GetLevel();
    }

    /// How many runs the player has finished.
    int CompletedRuns() const { return 0; }

    /// Opens the run's chest panel over the home.
    void OpenChestPanel() {}

private:
    bool treasureMode_ = false;
    int treasureLevel_ = 0;
};

} // namespace lorimel
