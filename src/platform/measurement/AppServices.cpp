/*
 * Writes analytics and crash reports to the measurement log instead of sending them.
 * CheckAndFixDependencies answers Available, then raises a push token made from the device's id on
 * the Events object that the whole run shares.
 */
#include "platform/measurement/AppServices.h"

#include "engine/core/RunSingletons.h"
#include "platform/AnswerLater.h"
#include "platform/DeviceFacts.h"
#include "platform/measurement/MeasurementLog.h"

#include <fmt/format.h>

namespace lorimel::AppServices {

void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer)
{
    AnswerLater([answer = std::move(answer)] {
        answer(DependencyStatus::Available);
        // Queued only after the answer has run, so a listener that subscribes inside the answer
        // still gets the token.
        AnswerLater([] { Events().tokenReceived.Raise("simulated-" + DeviceFacts::UniqueId()); });
    });
}

Notifications& Events()
{
    return RunSingleton<Notifications>::Instance();
}

void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value)
{
    MeasurementLog::Write("analytics", fmt::format("event {} {}={}", name, parameterName, value));
}

void SetAnalyticsUserId(const std::string& id)
{
    MeasurementLog::Write("analytics", "user " + id);
}

void SetCrashReportUserId(const std::string& id)
{
    MeasurementLog::Write("crash reports", "user " + id);
}

void LogException(const std::string& message)
{
    MeasurementLog::Write("crash reports", message);
}

} // namespace lorimel::AppServices
