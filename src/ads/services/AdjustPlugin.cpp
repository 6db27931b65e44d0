/*
 * Forwards game events to the attribution service and keeps the invite code that the service
 * reports back. Initialize must run first, because it fills the configuration that TrackEvent and
 * GetTrackerUrl read. TrackEvent swaps the event id for its configured token, turns the JSON
 * members into partner parameters and adds revenue for real purchases.
 */
#include "ads/services/AdjustPlugin.h"

#include "ads/Constants.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/object/Scene.h"
#include "platform/measurement/AttributionService.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

// Strings are taken as they are, because serialising them would add quotes; other values become
// their JSON text, so 5 gives "5".
std::string AsText(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : ToText(value);
}

/// Nothing for a test purchase. Throws when a member is missing or unreadable.
std::optional<AttributionService::Event::Revenue> RevenueOf(const Json& purchase)
{
    // The price may be a JSON number or a string, since both pass through AsText before parsing.
    // It is read before the test flag, so even a test purchase needs a readable price.
    const AttributionService::Event::Revenue revenue{ParseNumber<double>(AsText(purchase.at("price"))).value(),
                                                     AsText(purchase.at("currency")),
                                                     AsText(purchase.at("transactionId"))};
    // Lowercasing lets "True", "true" and a plain JSON true all parse as the same boolean.
    const bool isTest = ParseJson(ToLower(AsText(purchase.at("isTest")))).get<bool>();
    return isTest ? std::nullopt : std::optional{revenue};
}

} // namespace

void AdjustPlugin::Initialize()
{
    config_ = PluginsInfoManager::Instance().GetPluginConfig<AdjustConfigInfo>(Constants::kAdjust);
    m_PluginDefine = {config_->appToken, Constants::kAdjust, "1.0"};
    const Handle<SceneObject> agent = Resources::Load<SceneObject>("Platform/Adjust");
    if (!agent)
        throw std::runtime_error("There is no template \"Adjust\"");
    agent_ = Instantiate(agent);
    agent_->SetName(Constants::kAdjust);
    agent_->KeepAcrossScenes();

    // The callback captures this, so the plug-in must live as long as the service may report.
    const auto onAttribution = [this](const AttributionService::Attribution& from) {
        DebugUtil::Log("Attribution changed: {} {} {} {} {} {} {} {}", from.trackerName, from.trackerToken,
                       from.network, from.campaign, from.adgroup, from.creative, from.clickLabel, from.adid);
        // Only an attribution from the "Invite" tracker with a label sets the code; any other
        // leaves the earlier code in place.
        if (from.trackerName == "Invite" && !from.clickLabel.empty())
            inviteCode_ = from.clickLabel;
    };
    AttributionService::Start({.appToken = config_->appToken,
                               .onReport = [](const std::string& message) { DebugUtil::Log("Adjust: {}", message); },
                               .onAttributionChanged = onAttribution});
}

void AdjustPlugin::TrackEvent(const std::string& eventId, std::int64_t, const std::string& info)
{
    // An event without a configured token is dropped here, before its JSON is looked at.
    AttributionService::Event event{.token = config_->GetValue(eventId)};
    if (event.token.empty()) {
        DebugUtil::LogWarning("config not contain the event : {}", eventId);
        return;
    }
    // The event is sent only after this block succeeds. A purchase with a bad member is therefore
    // dropped whole instead of going out without its revenue. Text that is not a JSON object also
    // ends in the handler.
    try {
        const Json members = ParseJson(info);
        for (const auto& [name, value] : members.get_ref<const Json::object_t&>())
            event.partnerParameters.emplace_back(name, AsText(value));
        if (eventId == "purchase")
            event.revenue = RevenueOf(members);
    } catch (const std::exception& error) {
        DebugUtil::LogWarning("adjust send event invalid json");
        DebugUtil::LogWarning("Error is {}", error.what());
        return;
    }
    AttributionService::TrackEvent(event);
}

std::string AdjustPlugin::GetTrackeeID() const
{
    return AttributionService::Adid();
}

std::string AdjustPlugin::GetTrackerUrl(const std::string& name) const
{
    return config_->trackerBaseUrl + config_->GetTrackerToken(name);
}

} // namespace lorimel
