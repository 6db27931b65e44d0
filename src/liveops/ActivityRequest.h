#pragma once

#include "framework/singleton/BaseManager.h"
#include "liveops/ActivityServerConfig.h"
#include "liveops/EActivityType.h"
#include "ui/window/IntentData.h"

#include <functional>
#include <string>
#include <vector>

namespace lorimel {

class BaseActivityMgr;

/// What the activity list and the home screen need to know of one kind of timed activity.
struct TimedActivity {
    EActivityType type = EActivityType::NONE;
    std::function<BaseActivityMgr&()> manager;
    /// Windows, by name, and what each is opened with; nothing when no arguments are given.
    std::string openNotice;
    std::string endNotice;
    std::function<IntentData()> openArguments;
    std::function<IntentData()> endArguments;
    /// Each time the home screen is entered, before the list is fetched.
    std::function<void()> onHomeEntered;
};

/// Fetches the server's list of timed activities, keeps it for an hour, and hands each kind its own records.
class ActivityRequest final : public BaseManager<ActivityRequest> {
public:
    static constexpr char ACTIVITY_JSON_CONFIGS[] = "ACTIVITY_JSON_CONFIGS";
    /// Seconds since 1970 by the device's clock, in decimal.
    static constexpr char ACTIVITY_EXPIRE_TIME[] = "ACTIVITY_EXPIRE_TIME";
    static constexpr std::int64_t kCacheSeconds = 3600;

    /// In the order in which they are handed their records. A kind that is registered twice is an error.
    static void Register(TimedActivity activity);
    /// Takes a kind off the list again; nothing when it is not on it.
    static void Withdraw(EActivityType type);
    static const std::vector<TimedActivity>& Registered();

    /// From the cache while it is young, else from the server; `requestFinished` runs once, when the list has been
    /// handled or could not be had.
    void RequestActivityInfosFromServer(std::function<void()> requestFinished);
    /// False for an expiry that is not a decimal number.
    static bool IsLocalConfigValid(const std::string& timeout);
    void CheckAllConfig(const std::vector<ActivityServerConfig>& configs, bool server);
    /// With no activity at all: each kind sees whether its running has finished.
    void NoConfigHandler();
    const ActivityServerConfig* GetActivityConfigById(const std::string& activityId) const;

    /// For when another save has been taken.
    void resetStorage();

    static std::string ToJson(const std::vector<ActivityServerConfig>& configs);
    /// Nothing for text that is not an array of records.
    static std::optional<std::vector<ActivityServerConfig>> FromJson(const std::string& text);

    std::vector<ActivityServerConfig> activityConfigs;

private:
    void ApplyTo(const TimedActivity& activity, const std::vector<ActivityServerConfig>& configs, bool server);
};

} // namespace lorimel
