#pragma once

#include "ads/mediation/IAdsProvider.h"
#include "ads/mediation/Waterfall.h"
#include "ads/networks/AdUnit.h"
#include "engine/object/Component.h"
#include "platform/adverts/AudienceNetwork.h"

#include <set>

namespace lorimel {

class AudiencePlugin;

/// Stands in the scene for one placement, whose adverts of either kind call back through it; it adds the placement's
/// id and passes the call on to the provider. It outlasts scene loads, and so does the placement.
class AudienceListener final : public Component {
    LORIMEL_DESCRIBE(AudienceListener, Component)

public:
    void SetReference(AudiencePlugin* plugin, std::string placement);
    const std::string& Placement() const { return m_Placement; }

    void OnLoaded(AD_Type type);
    void OnLoadFailWithError(AD_Type type, const std::string& error);
    /// An impression counts as a click.
    void OnImpression(AD_Type type);
    void OnClicked(AD_Type type);
    void OnRewarded();
    void OnClosed(AD_Type type);

private:
    AudiencePlugin* m_Audience = nullptr;
    std::string m_Placement;
};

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

    /// The scene object of the placement, named after the kind that first made an advert for it.
    static std::string ListenerName(AD_Type type, const std::string& placement);

private:
    friend class AudienceListener;

    using Unit = AdUnit<AudienceNetwork::Ad>;
    using Progress = Unit::AdUnitProgress;

    void Tick(float delta) override;
    void InitAll(const AudienceConfigInfo& config);

    /// Disposes of the placement's unit, if it has one, and makes the next.
    void Renew(AD_Type type, const std::string& placement);
    Handle<AudienceListener> ListenerOf(AD_Type type, const std::string& placement);
    Unit& CurrentUnit(AD_Type type) { return units_[type].at(waterfalls_[type].Current()); }

    void OnAdLoad(AD_Type type, const std::string& placement);
    void OnFailWithError(AD_Type type, const std::string& placement, const std::string& error);
    void OnRewarded();
    void OnClicked(AD_Type type);
    void OnClosed(AD_Type type, const std::string& placement);

    PerAdType<std::map<std::string, Unit>> units_;
    PerAdType<Waterfall> waterfalls_;
    PerAdType<std::set<std::string>> needToCache_;
    std::map<std::string, Handle<AudienceListener>> listeners_;
    CacheCycle cycle_{CACHE_CD};
};

} // namespace lorimel
