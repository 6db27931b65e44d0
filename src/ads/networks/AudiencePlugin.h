#pragma once

#include "ads/mediation/IAdsProvider.h"
#include "ads/mediation/Waterfall.h"
#include "ads/networks/AdUnit.h"
#include "platform/adverts/AudienceNetwork.h"

#include <set>

namespace lorimel {

/// Audience Network: its advert objects serve once, so a placement gets a fresh unit after every close and failure.
///
/// Impressions are reported as clicks, and the end of a rewarded video is not reported at all, only its reward.
class AudiencePlugin final : public IAdsProvider {
public:
    static constexpr float CACHE_CD = 20;

    void Initialize() override;
    void PreloadAds() override;
    bool PlayAds(const AdRecord& record) override;
    bool IsAdsReady(const AdRecord& record) const override;
    bool DisposeAd(const AdRecord& record) override;

private:
    using Unit = AdUnit<AudienceNetwork::Ad>;
    using Progress = Unit::AdUnitProgress;

    void Tick(float delta) override;
    void InitAll(const AudienceConfigInfo& config);

    /// Disposes of the placement's unit, if it has one, and makes the next.
    void Renew(AD_Type type, const std::string& placement);
    Unit& CurrentUnit(AD_Type type) { return units_[type].at(waterfalls_[type].Current()); }

    void OnAdLoad(AD_Type type, const std::string& placement);
    void OnFailWithError(AD_Type type, const std::string& placement, const std::string& error);
    void OnRewarded();
    void OnClosed(AD_Type type, const std::string& placement);

    PerAdType<std::map<std::string, Unit>> units_;
    PerAdType<Waterfall> waterfalls_;
    PerAdType<std::set<std::string>> needToCache_;
    CacheCycle cycle_{CACHE_CD};
};

} // namespace lorimel
