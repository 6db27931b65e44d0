#pragma once

#include "ads/plugins/PluginConfigInfo.h"

#include <map>

namespace lorimel {

/// How much weight each network has, for rewarded videos and for interstitials. One without weight takes no part.
///
/// The weights are the stored ones of the last run, or else those of the plug-in configuration. The server's replace
/// the stored ones, and so govern the next start.
class AdConfig {
public:
    using Weights = OrderedMap<std::string, int>;

    static constexpr char AD_GLOBAL_KEY[] = "ad/global";
    static constexpr char AD_INTERSIT_GLOBAL[] = "ad/globalinterstitial";

    static AdConfig& Instance();
    AdConfig() { ReloadConfigs(); }

    /// Throws for anything but an object of whole numbers.
    static Weights ParseWeights(const Json& json);

    const Weights& GetAdWeight() const { return adWeight_; }
    const Weights& GetInterstitialWeight() const { return interstitialWeight_; }
    int GetAdWeightByPluginName(const std::string& name) const;
    int GetInterstitialWeightByPluginName(const std::string& name) const;

    /// Weights of 0 and below are dropped; when none is left, nothing changes.
    void UpdateAdConfig(const Weights& newConfig);
    void UpdateInterstitialConfig(const Weights& newConfig);

    void ReloadConfigs();
    void SyncAdConfig() const;

    /// Notes the floors of a network's interstitial placements.
    void ProcessEcpmInfo(const AdsPluginInfoBase& config);
    float GetEcpmFloorByAdPlacementID(const std::string& placement) const;

private:
    void Load(Weights& weights, const char* key, int AdsPluginInfoBase::* configuredWeight);

    Weights adWeight_;
    Weights interstitialWeight_;
    std::map<std::string, float> placementFloors_;
};

} // namespace lorimel
