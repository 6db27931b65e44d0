/// What the Adjust provider needs of its service. Everything sent ends in the measurement log.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lorimel::AttributionService {

/// Which campaign brought this player.
struct Attribution {
    std::string trackerName;
    std::string trackerToken;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
};

struct Event {
    struct Revenue {
        double amount = 0;
        std::string currency;
        std::string transactionId;
    };

    std::string token;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
    std::optional<Revenue> revenue;
};

struct Config {
    std::string appToken;
    bool production = true;
    bool sendInBackground = false;
    bool eventBuffering = true;
    bool launchDeferredDeeplink = true;

    /// Hears how the session and each event fared.
    std::function<void(const std::string& message)> onReport;
    std::function<void(const Attribution&)> onAttributionChanged;
};

void Start(Config config);
void TrackEvent(const Event& event);

/// Empty until the first session has been reported.
std::string Adid();

/// As if the service had found out where this player came from.
void SimulateAttribution(Attribution attribution);

} // namespace lorimel::AttributionService
