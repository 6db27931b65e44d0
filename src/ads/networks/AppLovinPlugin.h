#pragma once

#include "ads/mediation/IAdsProvider.h"
#include "ads/mediation/Waterfall.h"
#include "engine/object/Component.h"

namespace lorimel {

class AppLovinPlugin;

/// Receives the network's event texts.
class AppLovinListener final : public Component {
    LORIMEL_DESCRIBE(AppLovinListener, Component, onAppLovinEventReceived)

public:
    void SetPlugin(AppLovinPlugin* plugin) { plugin_ = plugin; }

private:
    void onAppLovinEventReceived(const std::string& event);

    AppLovinPlugin* plugin_ = nullptr;
};

/// AppLovin: its zones are tried in the order configured, not by price, with a pause before every load but the first.
/// Both types load whatever their weights. The end of a rewarded video is not reported, only its reward.
class AppLovinPlugin final : public IAdsProvider {
public:
    static constexpr float CACHE_CD = 20;
    static constexpr float kLoadDelaySeconds = 30;

    void Initialize() override;
    void PreloadAds() override;
    bool PlayAds(const AdRecord& record) override;
    bool IsAdsReady(const AdRecord& record) const override;
    void DisposePlugin(const std::string& pluginName) override;

    void OnEvent(std::string_view event);

private:
    struct Zones {
        /// An index past the end means the last zone.
        AdPlacement At(std::size_t index) const;

        std::vector<AdPlacement> list;
        /// The zone that loaded last, and the one to try.
        std::size_t current = 0;
        std::size_t next = 0;
        /// While a load is due: the seconds that it still waits.
        std::optional<float> loadIn;
    };

    void CreateListener();
    void Tick(float delta) override;
    void Load(AD_Type type) const;
    bool PlayReward(const AdRecord& record);
    bool PlayInterstitial(const AdRecord& record);

    AdRecord RecordOfCurrentZone(AD_Type type) const;
    AdRecord BareRecord(AD_Type type) const;

    void OnLoaded(AD_Type type);
    void OnLoadFail(AD_Type type, const char* message);
    void OnInterstitialClosed();
    void OnRewardClosed();

    PerAdType<Zones> zones_;
    CacheCycle cycle_{CACHE_CD};
    Handle<AppLovinListener> listener_;
};

} // namespace lorimel
