#pragma once

#include "ads/mediation/IAdsProvider.h"
#include "ads/mediation/Waterfall.h"

namespace lorimel {

/// ironSource, which loads and shows by instance id. Each successful load makes a record, and all later reports of
/// that type carry it. Both types load whatever their weights, and failed loads are not reported.
class IronSourcePlugin final : public IAdsProvider {
public:
    static constexpr float CACHE_CD = 30;

    void Initialize() override;
    void PreloadAds() override;
    bool PlayAds(const AdRecord& record) override;
    bool IsAdsReady(const AdRecord& record) const override;

    /// Stops listening to the network.
    void Dispose() { subscriptions_.clear(); }

    /// The network wraps ids in brackets and quotes.
    static std::string GetRealInstanceId(std::string id);

private:
    void Tick(float delta) override;
    void Listen();
    void QueueCurrentRung(AD_Type type);

    void OnLoaded(AD_Type type, const std::string& instanceId);
    void OnLoadFailed(AD_Type type);
    void OnInterstitialEnded();
    void OnRewardedVideoEnded(const AdsEventDispatcher::Outcome& error);

    PerAdType<Waterfall> waterfalls_;
    PerAdType<std::vector<std::string>> needToCache_;
    PerAdType<AdRecord> ready_;
    CacheCycle cycle_{CACHE_CD, CACHE_CD};
    std::vector<Subscription> subscriptions_;
};

} // namespace lorimel
