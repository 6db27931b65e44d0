/// Which providers are present, and how each is set up: content/plugins/PluginsConfig.json.
#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Describe.h"

#include <memory>
#include <string>
#include <vector>

namespace lorimel {

struct KVPair {
    std::string key;
    std::string value;

    LORIMEL_DESCRIBE(KVPair, void, key, value)
};

struct PluginsInfoBase {
    virtual ~PluginsInfoBase() = default;

    std::string pluginName;

    LORIMEL_DESCRIBE(PluginsInfoBase, void, pluginName)
};

/// An advert network. Its lists pair a placement id with its price floor; this platform reads the Android ones.
struct AdsPluginInfoBase : PluginsInfoBase {
    /// For rewarded videos.
    int adsWeight = 0;
    int interstitialWeight = 0;
    std::vector<KVPair> iOSInterstitialPlacementsWithEcpmFloor;
    std::vector<KVPair> AndroidInterstitialPlacementsWithEcpmFloor;
    std::vector<KVPair> iOSRewardedPlacementsWithEcpmFloor;
    std::vector<KVPair> AndroidRewardedPlacementsWithEcpmFloor;

    LORIMEL_DESCRIBE(AdsPluginInfoBase, PluginsInfoBase, adsWeight, interstitialWeight,
                     iOSInterstitialPlacementsWithEcpmFloor, AndroidInterstitialPlacementsWithEcpmFloor,
                     iOSRewardedPlacementsWithEcpmFloor, AndroidRewardedPlacementsWithEcpmFloor)
};

struct AdmobConfigInfo : AdsPluginInfoBase {
    std::string iOSAppID;
    std::string AndroidAppID;

    LORIMEL_DESCRIBE(AdmobConfigInfo, AdsPluginInfoBase, iOSAppID, AndroidAppID)
};

struct AudienceConfigInfo : AdsPluginInfoBase {
    LORIMEL_DESCRIBE(AudienceConfigInfo, AdsPluginInfoBase)
};

struct IronSourceConfigInfo : AdsPluginInfoBase {
    std::string iOSAppKey;
    std::string AndroidAppKey;

    LORIMEL_DESCRIBE(IronSourceConfigInfo, AdsPluginInfoBase, iOSAppKey, AndroidAppKey)
};

struct EngineAdsConfigInfo : AdsPluginInfoBase {
    std::string iOSAppID;
    std::string AndroidAppID;

    LORIMEL_DESCRIBE(EngineAdsConfigInfo, AdsPluginInfoBase, iOSAppID, AndroidAppID)
};

struct AppLovinConfigInfo : AdsPluginInfoBase {
    std::string SDKKey;

    LORIMEL_DESCRIBE(AppLovinConfigInfo, AdsPluginInfoBase, SDKKey)
};

struct AdColonyConfigInfo : AdsPluginInfoBase {
    std::string iOSAppID;
    std::string iOSZoneID;
    std::string AndroidAppID;
    std::string AndroidZoneID;

    LORIMEL_DESCRIBE(AdColonyConfigInfo, AdsPluginInfoBase, iOSAppID, iOSZoneID, AndroidAppID, AndroidZoneID)
};

struct ChartboostConfigInfo : AdsPluginInfoBase {
    std::string iOSAppID;
    std::string iOSAppSecret;
    std::string AndroidAppID;
    std::string AndroidAppSecret;
    bool supportRewardVideo = false;
    bool supportInterstitial = false;

    LORIMEL_DESCRIBE(ChartboostConfigInfo, AdsPluginInfoBase, iOSAppID, iOSAppSecret, AndroidAppID, AndroidAppSecret,
                     supportRewardVideo, supportInterstitial)
};

struct AdjustConfigInfo : PluginsInfoBase {
    /// The token of an event or of a tracker; empty when there is none.
    std::string GetValue(const std::string& eventId) const;
    std::string GetTrackerToken(const std::string& name) const;

    std::string appToken;
    /// What a tracker's token is appended to, to make its link.
    std::string trackerBaseUrl;
    std::vector<KVPair> events;
    std::vector<KVPair> trackers;

    LORIMEL_DESCRIBE(AdjustConfigInfo, PluginsInfoBase, appToken, trackerBaseUrl, events, trackers)
};

struct FacebookConfigInfo : PluginsInfoBase {
    std::string AppID;

    LORIMEL_DESCRIBE(FacebookConfigInfo, PluginsInfoBase, AppID)
};

struct FirebaseConfigInfo : PluginsInfoBase {
    LORIMEL_DESCRIBE(FirebaseConfigInfo, PluginsInfoBase)
};

struct OneSignalConfigInfo : PluginsInfoBase {
    std::string appID;

    LORIMEL_DESCRIBE(OneSignalConfigInfo, PluginsInfoBase, appID)
};

struct PluginConfigInfo {
    /// Plug-ins that are not known are ignored. Throws for an entry that cannot be read.
    static PluginConfigInfo FromJson(const Json& json);
    Json ToJson() const;

    OrderedMap<std::string, std::shared_ptr<PluginsInfoBase>> m_Map;
};

} // namespace lorimel
