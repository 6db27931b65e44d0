#pragma once

#include "engine/http/PeerLimits.h"
#include "engine/time/DateTime.h"
#include "liveops/IActivityManager.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <optional>

namespace lorimel {

/// The common part of the activities that the server times: the window of the current running, the lowest level that
/// takes part, when its notices are due, and the runnings that the operator ended by hand.
///
/// A manager derives from it and from BaseManager, and its Init calls `initActivity` with its kind. It is handed only
/// records of its own kind. Reading a record's settings may throw; the activity list then skips that record.
class BaseActivityMgr : public IActivityManager {
public:
    static constexpr int kNobody = std::numeric_limits<int>::max();
    /// Declared for the settings of a kind; nothing reads or writes it.
    static constexpr char KEY_ACTIVITY_CONFIG_PREFIX[] = "CUSTOM_ACTIVITY_CONFIG_";
    /// Followed by the kind's name: the ids of the runnings already handled as ended by the operator, each after a
    /// blank.
    static constexpr char KEY_ACTIVITY_CONFIG_ID_PREFIX[] = "CUSTOM_ACTIVITY_ID_CONFIG_";
    /// How much of that list is kept, the latest ids: room for a whole list of the longest ids that a reply may carry,
    /// so that a server which ends new runnings without end cannot grow the preferences, or the search of them.
    static constexpr std::size_t kMaxHandledEndBytes =
        peer_limits::kMaxReplyEntries * (peer_limits::kMaxReplyIdBytes + 1);

    void initActivity(EActivityType type) override;
    void SetAcitivityConfig(const ActivityServerConfig* config) final;
    void SetAcitivityConfigs(const std::vector<ActivityServerConfig>& activityConfigs, bool server) override;
    /// The lowest level that takes part, from a record's settings. The base reads none and gives 0.
    virtual int GetLevelFromJson(const std::string& customConfig);
    virtual void ResetActivity(const std::string& lastId) {}
    /// When a new running is applied.
    virtual void SetAcitivityConfigId(const std::string& ActivityId) {}
    void Active() override {}
    void DisActive() override {}
    bool isActiveStart() const override { return false; }
    bool isActiveEnd() const override { return false; }
    bool needShowOpenPanel() const override;
    bool needShowEndPanel() const override;
    std::string currentActId() const override { return {}; }
    bool hasCurrentOpened() const override { return false; }
    bool hasCurrentStoped() const override { return false; }
    bool checkFinished() override;

    /// Reloads the window from the save, for when another save has been taken.
    virtual void resetData() {}

    /// Whether `GetLevelFromJson` can read these settings: empty ones, or an object whose "activityconfig" array
    /// starts with an object or a null. A manager that reads more checks more.
    virtual bool IsConfigReadable(const std::string& customConfig) const;

    /// Whether the current running's end notice is owed because the operator ended it.
    bool WasEndedByHand() const;

    DateTime m_StartTime;
    DateTime m_EndTime;
    int StartMinLevel = kNobody;
    std::optional<ActivityServerConfig> actConfig;
    /// The running that ended, by time or by hand, while its end notice is owed.
    std::optional<std::string> NotShowEndActivityId;
    EActivityType activityType = EActivityType::NONE;

protected:
    /// Leaves the window ended a minute ago.
    void resetStartAndEndTime();
    /// The records that the operator has not ended, in order. Each one that the operator has ended and that is not yet
    /// listed under `handledKey` is listed there, and when `isCurrent` holds for its id, it ends the current running,
    /// which then owes its end notice.
    std::vector<const ActivityServerConfig*> TakeManualEnds(const std::vector<ActivityServerConfig>& activityConfigs,
                                                            const std::string& handledKey,
                                                            const std::function<bool(const std::string&)>& isCurrent);
    /// Applies the running records in order, up to the first that has not ended; with none, the activity is off.
    void ApplyRunning(const std::vector<const ActivityServerConfig*>& running,
                      const std::function<void(const ActivityServerConfig&)>& apply);
    void SetWindow(std::uint64_t startMilliseconds, std::uint64_t endMilliseconds);
    /// The list of handled ids without its oldest ones, past its bound.
    static std::string KeepLatestEnds(std::string handled);
    std::string TypeName() const;

    template <class... Args>
    void DebugLog(fmt::format_string<Args...> format, Args&&... args) const
    {
        WriteLog(fmt::vformat(format, fmt::make_format_args(args...)));
    }

private:
    void WriteLog(const std::string& text) const;
};

} // namespace lorimel
