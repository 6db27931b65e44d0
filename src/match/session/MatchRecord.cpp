/*
 * Fills the one shared analytics record during an attempt and commits it at the end. Begin needs a
 * current session whose rule and goals are in place, as it reads the level, the moves and the
 * goals from there. The goal results are written again as the level goes on, so the last call
 * decides what is sent. The number of attempts is kept apart, in the preferences, and so outlasts
 * both record and session.
 */
#include "match/session/MatchRecord.h"

#include "analytics/BIMatchLevel.h"
#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/Time.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/streak/WinStreekMgr.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "match/flow/LevelHelper.h"
#include "match/session/LevelRule.h"
#include "match/session/RestartConfig.h"
#include "match/session/SessionInfo.h"
#include "match/session/goals/ILevelGoal.h"

namespace lorimel {
namespace {

// Stops at the shorter of the two lists: with 2 goals just the first two texts are written and the
// others keep what they held, while goals beyond kGoals are left out.
template <class Describe>
void DescribeGoals(std::array<std::string, MatchLevelRecord::kGoals>& texts, Describe describe)
{
    const auto& goals = SessionInfo::current->goals;
    for (std::size_t i = 0; i < std::min(goals.size(), texts.size()); ++i)
        texts[i] = describe(*goals[i]);
}

const char* EnterMode()
{
    // Asked first, so a restart is reported as such even when there have been retries.
    if (RestartConfig::IsLevelRestart)
        return "DEADLOCK";
    return LevelHelper::Instance().retryCount != 0 ? "RETRY" : "ENTER";
}

int PreviousLevel(const GameTreasureMgr& treasure)
{
    // In normal play level 12 gives 11. In treasure mode the index steps back and is turned into a
    // level number, and the first treasure level, index 0, has none before it and gives 0.
    if (!treasure.IsTreasureMode())
        return treasure.LevelInPlay() - 1;
    return treasure.GetTreasureLevel() > 0 ? treasure.GetLevel(treasure.GetTreasureLevel() - 1) : 0;
}

} // namespace

void MatchRecord::Begin()
{
    MatchLevelRecord& record = BIMatchLevel::Info;
    record.levelId = SessionInfo::current->Level();
    record.levelMove = SessionInfo::current->rule->TotalMoves;
    // This call also raises the stored count, so Begin should run once for each attempt.
    record.enterTime = GetEnterTime();
    record.enterMode = EnterMode();
    record.levelStartTime = Time::UtcMillis();
    Log::Info("Level {} begins with {} moves", record.levelId, record.levelMove);
    record.winStreakBoost = WinStreekMgr::LastStreakLevel();
    BILevelTarget();
    BITargetResult();
}

int MatchRecord::GetEnterTime()
{
    const GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    // Drops the counter of the level before, so that finished levels do not pile up in the
    // preferences.
    Preferences::DeleteKey(EnterTimeKey(PreviousLevel(treasure)));

    const std::string key = EnterTimeKey(treasure.LevelInPlay());
    // A stored 2 becomes 3 and 3 is returned, while a restart leaves the 2 and returns it. A level
    // without an entry counts from 0.
    if (!RestartConfig::IsLevelRestart)
        Preferences::SetInt(key, Preferences::GetInt(key, 0) + 1);
    return Preferences::GetInt(key, 0);
}

void MatchRecord::BILevelTarget()
{
    DescribeGoals(BIMatchLevel::Info.levelTargets, [](ILevelGoal& goal) { return goal.GetInfo(); });
}

void MatchRecord::BITargetResult()
{
    const int move = SessionInfo::current->rule->UsedMoves;
    DescribeGoals(BIMatchLevel::Info.targetResults, [move](ILevelGoal& goal) { return goal.GetProgressInfo(move); });
}

void MatchRecord::End(std::string result)
{
    BIMatchLevel::Info.levelResult = std::move(result);
    BIMatchLevel::Info.levelEndTime = Time::UtcMillis();
}

void MatchRecord::SendMatchLevelBI()
{
    MatchLevelRecord& record = BIMatchLevel::Info;
    // End may have noted the time already, and that earlier moment is kept. Zero means that
    // nothing has been noted yet.
    if (record.levelEndTime == 0)
        record.levelEndTime = Time::UtcMillis();
    record.isChallenge = GameTreasureMgr::Instance().IsTreasureMode();
    record.invalidMatch = static_cast<int>(LevelHelper::Instance().invalidMatchStep);
    record.isOneTimeEvent = OneTimePassMgr::Instance().isActiveStart();
    BIMatchLevel::Commit();
}

void MatchRecord::SendGameEventForDeadlock()
{
    // The result has to be in the record before it is sent, since sending empties it.
    End("DEADLOCK");
    SendMatchLevelBI();
}

} // namespace lorimel
