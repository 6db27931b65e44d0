/*
 * Writes the session start and each event to the measurement log, and echoes the line later to the
 * config's onReport if there is one. Start should come first, since the config it stores holds the
 * listeners; before that, lines are only logged.
 */
#include "platform/measurement/AttributionService.h"

#include "engine/core/RunSingletons.h"
#include "platform/AnswerLater.h"
#include "platform/DeviceFacts.h"
#include "platform/measurement/MeasurementLog.h"

#include <fmt/format.h>

namespace lorimel::AttributionService {
namespace {

struct Simulation {
    Config config;
    std::string adid;
};

Simulation& State()
{
    return RunSingleton<Simulation>::Instance();
}

void Report(const std::string& line)
{
    MeasurementLog::Write("attribution", line);
    if (State().config.onReport)
        AnswerLater([line] { State().config.onReport(line); });
}

} // namespace

void Start(Config config)
{
    State().config = std::move(config);
    AnswerLater([] {
        // Set before the report, so that an onReport listener already finds Adid filled.
        State().adid = DeviceFacts::UniqueId();
        Report("session started");
    });
}

void TrackEvent(const Event& event)
{
    std::string line = "event " + event.token;
    // With token abc, one parameter a=b and revenue of 1.5 EUR under transaction T1, the line
    // reads `event abc a=b earning 1.5 EUR in T1`.
    for (const auto& [name, value] : event.partnerParameters)
        line += fmt::format(" {}={}", name, value);
    if (const auto& revenue = event.revenue)
        line += fmt::format(" earning {} {} in {}", revenue->amount, revenue->currency, revenue->transactionId);
    Report(line);
}

std::string Adid()
{
    return State().adid;
}

void SimulateAttribution(Attribution attribution)
{
    if (State().config.onAttributionChanged)
        AnswerLater([attribution = std::move(attribution)] { State().config.onAttributionChanged(attribution); });
}

} // namespace lorimel::AttributionService
