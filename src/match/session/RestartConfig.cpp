/*
 * Sets and clears the notes about an attempt that a restart draws on.
 */
#include "match/session/RestartConfig.h"

#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/streak/WinStreekMgr.h"

namespace lorimel {

void RestartConfig::InitData()
{
    WinStreekMgr& streak = WinStreekMgr::Instance();
    // Level 40 with a streak of 3 notes 40 and 3. Otherwise both become 0, which makes
    // IsSameLevelRestart false.
    const bool atStake = streak.isActiveStart() && WinStreekMgr::LastStreakLevel() > 0;
    OriginLevel = atStake ? MUserInfoManager::Instance().GetLevel() : 0;
    StreakLevel = atStake ? streak.CurrentWinStreekLevel() : 0;
}

void RestartConfig::Reset()
{
    // LifeSpent is left out on purpose, as it must survive into the next attempt.
    IsLevelRestart = false;
    ConsumeCoin = 0;
    OriginLevel = 0;
    StreakLevel = 0;
    RecordFrontBoosters.clear();
    RecordGameBoosters.clear();
}

} // namespace lorimel
