/// What the Firebase provider needs of its services: analytics, crash reports, push messages and dynamic links.
/// Everything sent ends in the measurement log, and nothing ever arrives but the push token.
#pragma once

#include "engine/core/Signal.h"
#include "engine/reflect/Describe.h"

#include <string>

namespace lorimel::AppServices {

enum class DependencyStatus { Available, Unavailable };
LORIMEL_ENUM(DependencyStatus, Available, Unavailable)

struct Notifications {
    Signal<const std::string&> tokenReceived;
    /// With the sender.
    Signal<const std::string&> messageReceived;
    Signal<const std::string&> dynamicLinkReceived;
};

/// The push token follows a frame after the answer.
void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer);
Notifications& Events();

void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
void SetAnalyticsUserId(const std::string& id);
void SetCrashReportUserId(const std::string& id);
void LogException(const std::string& message);

} // namespace lorimel::AppServices
