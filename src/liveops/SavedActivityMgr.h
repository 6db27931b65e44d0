#pragma once

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"
#include "framework/util/CommonUtil.h"
#include "liveops/BaseActivityMgr.h"

#include <optional>
#include <vector>

namespace lorimel {

/// A timed activity that lives from its own save record, `Info`: the server's list only takes a running on, refreshes
/// its window or ends it, and a newer running waits until the one before it has shown its end notice. The managers
/// switch their activity on and off themselves.
template <class Info>
class SavedActivityMgr : public BaseActivityMgr {
public:
    /// Reads the window and level from the save; no stored server record.
    void initActivity(EActivityType type) override
    {
        activityType = type;
        LoadWindow();
    }

    void resetData() override { LoadWindow(); }

    void SetAcitivityConfigs(const std::vector<ActivityServerConfig>& activityConfigs, bool) override;

    bool isActiveStart() const override { return TheInfo().IsActived(); }
    std::string currentActId() const override { return TheInfo().currentActivityId(); }
    bool hasCurrentOpened() const override { return TheInfo().hasOpenActivity(); }
    bool hasCurrentStoped() const override { return TheInfo().hasShowFinish(); }

protected:
    virtual const Info& TheInfo() const = 0;

    /// For a running of the list that is over and not the one held.
    virtual void OnOtherEnded() {}

    void LoadWindow()
    {
        SetWindow(static_cast<std::uint64_t>(TheInfo().StartTime()), static_cast<std::uint64_t>(TheInfo().EndTime()));
        StartMinLevel = TheInfo().OpenLevel();
    }

    /// The first element of the settings' "activityconfig" array. Throws on text that holds no such array.
    template <class Settings>
    static std::optional<Settings> ReadSettings(const std::string& customConfig)
    {
        std::vector<std::optional<Settings>> configs;
        ReadJson(configs, ParseJson(customConfig).at("activityconfig"));
        return configs.at(0);
    }

    template <class Settings>
    static bool CanReadSettings(const std::string& customConfig)
    {
        if (customConfig.empty())
            return true;
        try {
            ReadSettings<Settings>(customConfig);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    /// Switches off a running that was switched on and never seen to its end, which then owes its end notice.
    bool EndOwingNotice()
    {
        if (!hasCurrentOpened() || hasCurrentStoped())
            return false;
        NotShowEndActivityId = currentActId();
        DisActive();
        return true;
    }

    void Hold(const ActivityServerConfig& entry, bool keepEnd)
    {
        const Info& info = TheInfo();
        if (!keepEnd)
            info.SetEndTime(static_cast<std::int64_t>(entry.EndTime));
        info.SetStartTime(static_cast<std::int64_t>(entry.StartTime));
        info.SetOpenLevel(GetLevelFromJson(entry.Config));
        LoadWindow();
    }
};

template <class Info>
void SavedActivityMgr<Info>::SetAcitivityConfigs(const std::vector<ActivityServerConfig>& activityConfigs, bool)
{
    const Info& info = TheInfo();
    const auto now = static_cast<std::uint64_t>(CommonUtil::ServerTimeMillsecond());
    if (activityConfigs.empty()) {
        if (now >= static_cast<std::uint64_t>(info.EndTime()))
            checkFinished();
        return;
    }
    for (const ActivityServerConfig& entry : activityConfigs) {
        if (entry.ActivityId == currentActId()) {
            // The operator's end is the end of its time.
            if (entry.ManualEnd) {
                info.SetEndTime(static_cast<std::int64_t>(now));
                m_EndTime = CommonUtil::Millisecond2Datetime(now);
            }
            if ((entry.ManualEnd || now >= entry.EndTime) && EndOwingNotice())
                return;
            Hold(entry, entry.ManualEnd);
            return;
        }
        if (now < entry.EndTime && !entry.ManualEnd) {
            if (EndOwingNotice())
                return;
            info.SetIsShowOpenPanel(false);
            info.SetIsShowClosePanel(false);
            info.SetCurrentActivityId(entry.ActivityId);
            Hold(entry, false);
            return;
        }
        OnOtherEnded();
    }
}

} // namespace lorimel
