/*
 * Reads and writes one save record held by GameBase and keeps no copy, so two instances see the
 * same state. Beside the flags for the current running, the record lists the ids of runnings that
 * were opened or finished; the two setters for those flags add to the lists, and hasOpenActivity
 * and hasShowFinish look at both. The lists go by the current id, so that has to be set before a
 * flag is switched on.
 */
#include "liveops/streak/WinStreekInfo.h"

#include "framework/shell/GameBase.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageWinstreakData.h"

namespace lorimel {

StorageWinstreakData& WinStreekInfo::GetStorageMgr() const
{
    return GameBase::mStorageDeco().winstreakData;
}

std::string WinStreekInfo::currentActivityId() const
{
    return GetStorageMgr().currentWinStreakId;
}

// Changes the id alone; flags left from the previous running have to be reset by the caller, as
// WinStreekMgr::Adopt does.
void WinStreekInfo::SetCurrentActivityId(const std::string& id) const
{
    GetStorageMgr().currentWinStreakId = id;
}

bool WinStreekInfo::IsShowOpenPanel() const
{
    return GetStorageMgr().isShowOpenPanel;
}

void WinStreekInfo::SetIsShowOpenPanel(bool shown) const
{
    GetStorageMgr().isShowOpenPanel = shown;
}

bool WinStreekInfo::IsShowClosePanel() const
{
    return GetStorageMgr().isShowClosePanel;
}

void WinStreekInfo::SetIsShowClosePanel(bool shown) const
{
    StorageWinstreakData& record = GetStorageMgr();
    record.isShowClosePanel = shown;
    // Added once per id, and not taken out when the flag goes back to false, so a finished running
    // stays finished.
    if (shown && !record.hasFinishActivityIds.Contains(record.currentWinStreakId))
        record.hasFinishActivityIds.Add(record.currentWinStreakId);
}

bool WinStreekInfo::IsWinStreekActived() const
{
    return GetStorageMgr().isWinStreekActived;
}

void WinStreekInfo::SetIsWinStreekActived(bool active) const
{
    StorageWinstreakData& record = GetStorageMgr();
    record.isWinStreekActived = active;
    if (active && !record.hasOpenActivityIds.Contains(record.currentWinStreakId))
        record.hasOpenActivityIds.Add(record.currentWinStreakId);
}

int WinStreekInfo::WinStreekLevel() const
{
    return GetStorageMgr().winStreekLevel;
}

void WinStreekInfo::SetWinStreekLevel(int level) const
{
    GetStorageMgr().winStreekLevel = level;
}

int WinStreekInfo::PlayWinStreekCount() const
{
    return GetStorageMgr().playWinStreekCount;
}

void WinStreekInfo::SetPlayWinStreekCount(int count) const
{
    GetStorageMgr().playWinStreekCount = count;
}

std::int64_t WinStreekInfo::StartTime() const
{
    return GetStorageMgr().currentActivityStartTime;
}

void WinStreekInfo::SetStartTime(std::int64_t milliseconds) const
{
    GetStorageMgr().currentActivityStartTime = milliseconds;
}

std::int64_t WinStreekInfo::EndTime() const
{
    return GetStorageMgr().currentActivityEndTime;
}

void WinStreekInfo::SetEndTime(std::int64_t milliseconds) const
{
    GetStorageMgr().currentActivityEndTime = milliseconds;
}

int WinStreekInfo::OpenLevel() const
{
    return GetStorageMgr().currentActivityLevel;
}

void WinStreekInfo::SetOpenLevel(int level) const
{
    GetStorageMgr().currentActivityLevel = level;
}

// Stays true after the streak is switched off, because the id remains listed; needShowEndPanel
// relies on that to find a running that has ended.
bool WinStreekInfo::hasOpenActivity() const
{
    const StorageWinstreakData& record = GetStorageMgr();
    return record.isWinStreekActived || record.hasOpenActivityIds.Contains(record.currentWinStreakId);
}

bool WinStreekInfo::hasShowFinish() const
{
    const StorageWinstreakData& record = GetStorageMgr();
    return record.isShowClosePanel || record.hasFinishActivityIds.Contains(record.currentWinStreakId);
}

} // namespace lorimel
