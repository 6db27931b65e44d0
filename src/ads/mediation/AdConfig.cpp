/*
 * Keeps the networks' advert weights in memory and in local storage. Construction fills both maps
 * through Load, which takes the stored weights when they can be read and otherwise builds them
 * from the plug-in configuration; both maps are then written back. Later updates replace a whole
 * map and store it again. Along the configured path, the floors of interstitial placements are
 * noted as well.
 */
#include "ads/mediation/AdConfig.h"

#include "ads/Constants.h"
#include "ads/plugins/Collections.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "engine/core/Json.h"
#include "engine/core/RunSingletons.h"
#include "engine/core/Strings.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/Utils.h"

namespace lorimel {
namespace {

using namespace Constants;

// Only these names can get weight from the configuration, and they are entered in this order;
// stored or updated weights may name others.
constexpr const char* kNetworks[] = {kAdmob, kChartboost, kIronSource, kEngineAds, kAdColony, kAudience, kAppLovin};

/// False, and no change, when no weight is positive.
bool ReplaceWithPositive(AdConfig::Weights& weights, const AdConfig::Weights& offered)
{
    AdConfig::Weights kept;
    // This replaces the map rather than merging: {a: 3, b: 0} offered over {a: 1, c: 2} leaves
    // only a, with 3.
    for (const auto& [name, weight] : offered) {
        if (weight > 0)
            kept[name] = weight;
    }
    if (kept.empty())
        return false;
    weights = std::move(kept);
    return true;
}

void Store(const char* key, const AdConfig::Weights& weights)
{
    Json json = Json::object();
    for (const auto& [name, weight] : weights)
        json[name] = weight;
    Utils::SaveToLocal(key, ToText(json));
}

} // namespace

AdConfig& AdConfig::Instance()
{
    return RunSingleton<AdConfig>::Instance();
}

AdConfig::Weights AdConfig::ParseWeights(const Json& json)
{
    Weights weights;
    for (const auto& [name, weight] : json.get_ref<const Json::object_t&>())
        weights[name] = weight.get<int>();
    return weights;
}

int AdConfig::GetAdWeightByPluginName(const std::string& name) const
{
    return Util::GetDefault(adWeight_, name);
}

int AdConfig::GetInterstitialWeightByPluginName(const std::string& name) const
{
    return Util::GetDefault(interstitialWeight_, name);
}

void AdConfig::UpdateAdConfig(const Weights& newConfig)
{
    // The new map is in use at once, but a provider that has already run Identify keeps the weight
    // it copied.
    if (ReplaceWithPositive(adWeight_, newConfig))
        SyncAdConfig();
}

void AdConfig::UpdateInterstitialConfig(const Weights& newConfig)
{
    if (ReplaceWithPositive(interstitialWeight_, newConfig))
        SyncAdConfig();
}

void AdConfig::ReloadConfigs()
{
    Load(adWeight_, AD_GLOBAL_KEY, &AdsPluginInfoBase::adsWeight);
    Load(interstitialWeight_, AD_INTERSIT_GLOBAL, &AdsPluginInfoBase::interstitialWeight);
    // Configured weights are stored here too, so the next start reads them back instead of the
    // configuration.
    SyncAdConfig();
}

void AdConfig::SyncAdConfig() const
{
    Store(AD_GLOBAL_KEY, adWeight_);
    Store(AD_INTERSIT_GLOBAL, interstitialWeight_);
}

void AdConfig::ProcessEcpmInfo(const AdsPluginInfoBase& config)
{
    for (const auto& [placement, text] : config.AndroidInterstitialPlacementsWithEcpmFloor) {
        // A bad entry is skipped, and a floor noted earlier for that placement stays.
        if (const std::optional<float> floor = ParseNumber<float>(text))
            placementFloors_[placement] = *floor;
        else
            DebugUtil::LogError("placement {} ecpm value format error. value is {}. error is {}", placement, text,
                                "not a number");
    }
}

float AdConfig::GetEcpmFloorByAdPlacementID(const std::string& placement) const
{
    return placement.empty() ? 0 : Util::GetDefault(placementFloors_, placement);
}

void AdConfig::Load(Weights& weights, const char* key, int AdsPluginInfoBase::* configuredWeight)
{
    // Text that cannot be parsed throws before the map is touched, and the catch lets the
    // configured weights take over.
    try {
        if (const std::string stored = Utils::ReadFromLocal(key); !stored.empty()) {
            ReplaceWithPositive(weights, ParseWeights(ParseJson(stored)));
            return;
        }
    } catch (const std::exception& error) {
        DebugUtil::LogError("{}", error.what());
    }

    // On a reload, networks that no longer have weight must not linger in the map.
    weights.clear();
    const PluginsInfoManager& plugins = PluginsInfoManager::Instance();
    for (const char* name : kNetworks) {
        if (!plugins.UsePlugin(name))
            continue;
        const AdsPluginInfoBase& config = *plugins.GetPluginConfig<AdsPluginInfoBase>(name);
        if (config.*configuredWeight > 0) {
            weights[name] = config.*configuredWeight;
            ProcessEcpmInfo(config);
        }
    }
}

} // namespace lorimel
