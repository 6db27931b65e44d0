#pragma once

#include "ads/mediation/IAdsProvider.h"
#include "ads/mediation/Waterfall.h"
#include "ads/networks/AdUnit.h"
#include "platform/adverts/AdmobNetwork.h"

#include <set>

namespace lorimel {

/// AdMob: a lasting unit for each placement, loaded down a waterfall.
///
/// All rewarded units share the network's one rewarded object, so its loads, failures and rewards are reported with
/// the record of the rewarded placement that was configured last.
class AdmobPlugin final : public IAdsProvider {
public:
    static constexpr float CACHE_CD = 30;

    void Initialize() override;
    void PreloadAds() override;
    bool PlayAds(const AdRecord& record) override;
    bool IsAdsReady(const AdRecord& record) const override;
    void DisposePlugin(const std::string& pluginName) override;

private:
    using Ad = AdmobNetwork::Ad;
    using Unit = AdUnit<Ad>;

    void Tick(float delta) override;
    void CreateNewRequest(AD_Type type, const std::string& placement);
    void Listen(Ad& ad);
    Checked<const Unit> UnitOf(const Ad* sender) const;
    Checked<const Unit> UnitOf(const AdRecord& record) const;

    void Cache(AD_Type type, const std::string& placement) const;
    void LoadCurrentRung(AD_Type type);

    void OnAdLoaded(const Ad* sender);
    void OnAdLoadFail(const Ad* sender, const std::string& message);
    void OnAdClosed(const Ad* sender);

    Checked<const AdmobConfigInfo> config_;
    std::vector<Unit> units_;
    PerAdType<Waterfall> waterfalls_;
    PerAdType<std::set<std::string>> needToCache_;
    CacheCycle cycle_{CACHE_CD};
    AdRecord currentPlayingUnit_;
};

} // namespace lorimel
