#pragma once

#include "gamedata/inventory/GoodId.h"

#include <map>
#include <string>

namespace lorimel {

/// What the present attempt has cost, so that it can be given back when the board locks up through no fault of the
/// player's.
class RestartConfig {
public:
    /// Notes the win streak that is at stake as a level begins.
    static void InitData();

    /// Whether this is the restart of a level that began with a streak, whose free boosters are then placed again.
    static bool IsSameLevelRestart() { return OriginLevel >= 1 && StreakLevel >= 1 && IsLevelRestart; }

    static void RecordGameBoosterFunc(GoodId booster) { ++RecordGameBoosters[booster]; }
    static void SetRestart() { IsLevelRestart = true; }
    static void Reset();

    /// The attempt was started from the restart panel.
    static inline bool IsLevelRestart = false;
    static inline int ConsumeCoin = 0;
    /// The attempt took a life: not while lives were endless as it began, and then losing or leaving it costs none.
    /// Kept from one attempt to the next, for the retry that follows a lost level to show.
    static inline bool LifeSpent = true;

    /// The player's level and streak as the attempt began; both 0 without a streak.
    static inline int OriginLevel = 0;
    static inline int StreakLevel = 0;

    /// The boosters chosen on the start panel, each with the name of its template.
    static inline std::map<GoodId, std::string> RecordFrontBoosters;
    /// How often each booster of the bar was used.
    static inline std::map<GoodId, int> RecordGameBoosters;
};

} // namespace lorimel
