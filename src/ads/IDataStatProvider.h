/// A provider of attribution or analytics.
#pragma once

#include <cstdint>
#include <string>

namespace lorimel {

// TODO(IDataStatProvider): derive from IServiceProvider.
class IDataStatProvider {
public:
    virtual ~IDataStatProvider() = default;

    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info) = 0;
    virtual std::string GetTrackeeID() const = 0;
    virtual std::string GetTrackerUrl(const std::string& name) const = 0;
    virtual std::string GetInviteCode() const = 0;
};

} // namespace lorimel
