/*
 * Lets SDK start the Firebase and Adjust plug-ins and hand them out under one type, so callers
 * need not know which class answers.
 */
#pragma once

#include "ads/plugins/IServiceProvider.h"

#include <cstdint>

namespace lorimel {

/// A provider of attribution or analytics.
class IDataStatProvider : public IServiceProvider {
public:
    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info) = 0;
    virtual std::string GetTrackeeID() const = 0;
    virtual std::string GetTrackerUrl(const std::string& name) const = 0;
    virtual std::string GetInviteCode() const = 0;
};

} // namespace lorimel
