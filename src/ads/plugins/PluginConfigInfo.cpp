/*
 * Turns the plug-in configuration into typed entries and back. Both directions go through
 * `ForEachPlugin`, whose blank entries tell the generic lambdas which class belongs to which name.
 * A new plug-in therefore needs a line there, or it is neither read nor written.
 */
#include "ads/plugins/PluginConfigInfo.h"

#include "ads/Constants.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"

namespace lorimel {
namespace {

constexpr char kMapKey[] = "m_Map";

/// Calls `visit(name, blank)` for each known plug-in, with a blank entry of its class.
template <class Visit>
void ForEachPlugin(Visit visit)
{
    visit(Constants::kAdmob, AdmobConfigInfo{});
    visit(Constants::kAdjust, AdjustConfigInfo{});
    visit(Constants::kAdColony, AdColonyConfigInfo{});
    visit(Constants::kAudience, AudienceConfigInfo{});
    visit(Constants::kFirebase, FirebaseConfigInfo{});
    visit(Constants::kFacebook, FacebookConfigInfo{});
    visit(Constants::kChartboost, ChartboostConfigInfo{});
    visit(Constants::kIronSource, IronSourceConfigInfo{});
    visit(Constants::kEngineAds, EngineAdsConfigInfo{});
    visit(Constants::kOneSignal, OneSignalConfigInfo{});
    visit(Constants::kAppLovin, AppLovinConfigInfo{});
}

std::string ValueOf(const std::vector<KVPair>& pairs, const std::string& key)
{
    // The first pair with the key wins, and a key that is not there gives an empty text.
    const auto found = std::ranges::find(pairs, key, &KVPair::key);
    return found == pairs.end() ? "" : found->value;
}

} // namespace

std::string AdjustConfigInfo::GetValue(const std::string& eventId) const
{
    return ValueOf(events, eventId);
}

std::string AdjustConfigInfo::GetTrackerToken(const std::string& name) const
{
    return ValueOf(trackers, name);
}

PluginConfigInfo PluginConfigInfo::FromJson(const Json& json)
{
    PluginConfigInfo config;
    // Without the map the result is an empty configuration, not an error.
    if (!json.contains(kMapKey))
        return config;
    const Json& entries = json[kMapKey];
    ForEachPlugin([&]<class Info>(const char* name, Info entry) {
        if (!entries.contains(name))
            return;
        entry.pluginName = name;
        ReadJson(entry, entries[name]);
        // Stored through the base pointer, but made as `Info`, so that `ToJson` can cast it back.
        config.m_Map[name] = std::make_shared<Info>(std::move(entry));
    });
    return config;
}

Json PluginConfigInfo::ToJson() const
{
    Json entries = Json::object();
    // The blank entry is unused here except for its type.
    ForEachPlugin([&]<class Info>(const char* name, Info) {
        if (const auto entry = m_Map.Find(name))
            entries[name] = WriteJson(dynamic_cast<const Info&>(**entry));
    });
    return {{kMapKey, entries}};
}

} // namespace lorimel
