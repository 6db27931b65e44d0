#pragma once

#include "liveops/ActivityServerConfig.h"
#include "liveops/EActivityType.h"

#include <string>
#include <vector>

namespace lorimel {

/// What the activity list and the home screen ask of every activity that the server times.
class IActivityManager {
public:
    virtual ~IActivityManager() = default;

    virtual void initActivity(EActivityType type) = 0;
    virtual void SetAcitivityConfig(const ActivityServerConfig* config) = 0;
    /// Only records of the manager's own kind, in the server's order; perhaps none. `server` is false for a list that
    /// came from the cache.
    virtual void SetAcitivityConfigs(const std::vector<ActivityServerConfig>& activityConfigs, bool server) = 0;
    /// The running that the manager's save holds.
    virtual std::string currentActId() const = 0;
    /// It has been switched on at least once.
    virtual bool hasCurrentOpened() const = 0;
    /// Its end notice has been shown.
    virtual bool hasCurrentStoped() const = 0;
    virtual void Active() = 0;
    virtual void DisActive() = 0;
    virtual bool isActiveStart() const = 0;
    virtual bool isActiveEnd() const = 0;
    virtual bool needShowOpenPanel() const = 0;
    virtual bool needShowEndPanel() const = 0;
    /// Switches off a running that was switched on and never seen to its end, with its end notice owed.
    virtual bool checkFinished() = 0;
};

} // namespace lorimel
