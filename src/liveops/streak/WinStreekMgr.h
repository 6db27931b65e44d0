#pragma once

#include "engine/preferences/Preferences.h"
#include "framework/singleton/BaseManager.h"

namespace lorimel {

/// The win streak, which starts each level with more free bombs the longer the player has gone without a loss.
// TODO(WinStreekMgr): the activity and its saved record.
class WinStreekMgr final : public BaseManager<WinStreekMgr> {
public:
    /// The streak level that was at stake when the current or last level began.
    static int LastStreakLevel() { return Preferences::GetInt("lastStreakLevel", 0); }
    static void SetLastStreakLevel(int level) { Preferences::SetInt("lastStreakLevel", level); }

    bool isActiveStart() const { return false; }
    int CurrentWinStreekLevel() const { return streakLevel_; }
    void SetStreakLevel(int level) { streakLevel_ = level; }

    /// Queues the streak's free boosters in the session that is starting.
    void GenerateWinStreekBoosters() {}

    /// The first move has been made, so the boosters that were held back may run.
    static inline bool clickMatchTile = false;

private:
    int streakLevel_ = 0;
};

} // namespace lorimel
