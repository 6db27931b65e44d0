// The win streak's second way of applying the activity list.
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/ActivityRequest.h"
#include "liveops/streak/WinStreekMgr.h"
#include "sdk/core/storage/records/StorageWinstreakData.h"

namespace lorimel {

// Works in two steps: TakeManualEnds gets the list with a test for the current activity, and
// ApplyRunning then hands what came back to ActiveCheck. An id already in hasFinishActivityIds
// fails the test. The bool is not read.
void WinStreekMgr::SetAcitivityConfigs1(const std::vector<ActivityServerConfig>& activityConfigs, bool)
{
    const auto running =
        TakeManualEnds(activityConfigs, WINSTREAK_ACTIVITY_ID_ManualEnd, [this](const std::string& id) {
            return id == currentActId() && !m_WinStreekInfo.GetStorageMgr().hasFinishActivityIds.Contains(id);
        });
    ApplyRunning(running, [this](const ActivityServerConfig& config) { ActiveCheck(config); });
}

void WinStreekMgr::ActiveCheck(const ActivityServerConfig& lconfig)
{
    CurrentActivityId = lconfig.ActivityId;
    const std::string previous = currentActId();
    const std::int64_t now = CommonUtil::ServerTimeSecond();
    if (lconfig.ActivityId != previous) {
        // The one before ended less than a day ago, and its end notice has not been shown.
        const ActivityServerConfig* before =
            previous.empty() ? nullptr : ActivityRequest::Instance().GetActivityConfigById(previous);
        // EndTime is in milliseconds, the clock in seconds. Without an earlier activity or its
        // config the result is -1, which the range test below turns down, as it does an end still
        // to come.
        const std::int64_t sinceEnd = before ? now - static_cast<std::int64_t>(before->EndTime / 1000) : -1;
        if (!m_WinStreekInfo.IsShowClosePanel() && sinceEnd >= 0 && sinceEnd < kEndNoticeSeconds) {
            DisActive();
            resetStartAndEndTime();
            NotShowEndActivityId = previous;
        }
        // A new id starts with both panels unshown, so the Active call below waits for a later
        // pass.
        m_WinStreekInfo.SetIsShowClosePanel(false);
        m_WinStreekInfo.SetIsShowOpenPanel(false);
        m_WinStreekInfo.SetCurrentActivityId(lconfig.ActivityId);
    }

    SetWindow(lconfig.StartTime, lconfig.EndTime);
    StartMinLevel = GetLevelFromJson(lconfig.Config);
    m_WinStreekInfo.SetStartTime(CommonUtil::DateTime2Seconds(m_StartTime) * 1000);
    m_WinStreekInfo.SetEndTime(CommonUtil::DateTime2Seconds(m_EndTime) * 1000);
    m_WinStreekInfo.SetOpenLevel(StartMinLevel);

    // Tested after SetWindow, because both checks below read the window. A player under
    // StartMinLevel gets neither of the two calls.
    const bool admitted = MUserInfoManager::Instance().GetLevel() >= StartMinLevel;
    if (m_WinStreekInfo.IsShowOpenPanel() && admitted && IsActivityTimeZone(m_StartTime, m_EndTime))
        Active();
    if (admitted && now > CommonUtil::DateTime2Seconds(m_EndTime))
        DisActive();
}

} // namespace lorimel
