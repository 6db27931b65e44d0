/*
 * Keeps the daily run's state in the stored record and decides whether a run can be played,
 * started or waited for. A click reaches OpenChestPanel, which asks checkClickAble; that starts a
 * run if the day is free, and the chest panel later calls finishTreasureTask. The open flag and
 * the start time work together: an open run is playable on any day, and only after it is finished
 * does the start time hold back the next one until midnight.
 */
#include "liveops/treasure/GameTreasureMgr.h"

#include "engine/time/DateTime.h"
#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/treasure/BtnTreasureController.h"
#include "liveops/treasure/GameOpenChestPanelController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageTreasureData.h"
#include "ui/feedback/ToastManager.h"
#include "ui/window/UIManager.h"

namespace lorimel {

int GameTreasureMgr::GetTreasureLevel() const
{
    return Record().treasureLevelIndex;
}

void GameTreasureMgr::SetTreasureLevel(int levelIndex)
{
    Record().treasureLevelIndex = levelIndex;
}

std::string GameTreasureMgr::TreasureLevelStr() const
{
    return fmt::format("{}/{}", GetTreasureLevel() + 1, TotalLevelCount());
}

int GameTreasureMgr::GetLevel(int index) const
{
    if (index < 0 || index >= TotalLevelCount())
        return MUserInfoManager::Instance().GetLevel();
    return m_TreasureInfo.treasureLevels()[index];
}

int GameTreasureMgr::LevelInPlay() const
{
    return IsTreasureMode() ? GetLevel(GetTreasureLevel()) : MUserInfoManager::Instance().GetLevel();
}

int GameTreasureMgr::CompletedRuns() const
{
    return Record().treasureTaskCount;
}

bool GameTreasureMgr::HasWonLastLevel() const
{
    // With a levelMax of 100, level 100 is still to be won and 101 passes.
    return MUserInfoManager::Instance().GetLevel() > StoreManager::Instance().LastGameConfig()->levelMax;
}

bool GameTreasureMgr::IsOpenTreasureTask() const
{
    return Record().isOpenTreasureTask == 1;
}

bool GameTreasureMgr::isCountDownShow() const
{
    return !IsOpenTreasureTask() && todayAlreadyOpen(Record().lastOpenTreasuretime.Get());
}

bool GameTreasureMgr::todayAlreadyOpen(std::string_view timeStrSaved)
{
    const std::optional<DateTime> start = DateTime::Parse(timeStrSaved);
    if (!start && !timeStrSaved.empty())
        DebugUtil::Log("exception ={} is no date and time", timeStrSaved);
    // Today() is the midnight that began this day, so a start at 23:50 yesterday does not count.
    return start && *start > DateTime::Today();
}

bool GameTreasureMgr::ForgetPastStart()
{
    if (todayAlreadyOpen(Record().lastOpenTreasuretime.Get()))
        return false;
    // Also reached when nothing was stored, and the answer is then true as well.
    Record().lastOpenTreasuretime = "";
    return true;
}

bool GameTreasureMgr::checkClickAble()
{
    if (IsOpenTreasureTask())
        return true;
    if (isCountDownShow())
        return false;
    DebugUtil::Log("restart treasureTask");
    return startTreasureTask();
}

bool GameTreasureMgr::startTreasureTask()
{
    const std::optional<RandomLevelHelper::Run> run = RandomLevelHelper::Instance().RandomLevels();
    // A failed draw leaves the record untouched, so the day's start is not used up.
    if (run)
        startTreasureTask(*run);
    else
        DebugUtil::LogError("The levels do not fill the treasure run's sequence");
    return run.has_value();
}

void GameTreasureMgr::startTreasureTask(const RandomLevelHelper::Run& run)
{
    SetTreasureLevel(0);
    m_TreasureInfo.SetTreasureLevels(run);
    Record().lastOpenTreasuretime = DateTime::Now().Format();
    Record().isOpenTreasureTask = 1;
}

// The start time stays, since isCountDownShow needs it for the rest of the day. With
// isShowRedPoint back at 0 the next run can have its dot.
void GameTreasureMgr::finishTreasureTask()
{
    SetTreasureLevel(0);
    for (int chest = 1; chest <= TreasureInfo::kChestCount; ++chest)
        m_TreasureInfo.SetCollected(chest, false);
    StorageTreasureData& record = Record();
    record.isShowRedPoint = 0;
    record.isOpenTreasureTask = 0;
    ++record.treasureTaskCount;
}

void GameTreasureMgr::OpenChestPanel()
{
    if (!HasWonLastLevel() && !IsOpenTreasureTask()) {
        ToastManager::Instance().ShowMessage("&key.UI_TREASURE_Locked");
        return;
    }
    const bool isPlayable = checkClickAble();
    // checkClickAble is false both during the countdown and when no run could be drawn; the second
    // case opens nothing. The panel gets the answer as its first argument.
    if (isPlayable || isCountDownShow())
        UIManager::Instance().OpenWindow<GameOpenChestPanelController>({isPlayable});
}

void GameTreasureMgr::checkIconInMain(const Handle<SceneObject>& parent) const
{
    parent->Require("BtnChest")->GetOrAddComponent<BtnTreasureController>()->checkBtnShow();
    DebugUtil::Log("IsTreasureMode={},IsOpenTreasureTask={}", IsTreasureMode(), IsOpenTreasureTask());
}

void GameTreasureMgr::Report(OpsEventAction action, std::string data, bool isAuto) const
{
    // The count of finished runs serves as the round, so the first run reports 0 until it is
    // finished.
    AubrellCommon::Instance().m_BI->OpsEventActionBI(
        {.action = action, .round = CompletedRuns(), .data1 = std::move(data), .isAuto = isAuto});
}

} // namespace lorimel
