#pragma once

#include "ads/mediation/AdsEventDispatcher.h"
#include "ads/plugins/IServiceProvider.h"

#include <vector>

namespace lorimel {

/// Something kept once for interstitials and once for rewarded videos.
template <class T>
struct PerAdType {
    T& operator[](AD_Type type) { return type == AD_Type::RewardVideo ? rewarded : interstitial; }
    const T& operator[](AD_Type type) const { return type == AD_Type::RewardVideo ? rewarded : interstitial; }

    T interstitial{};
    T rewarded{};
};

/// One advert network. It keeps its adverts loaded by itself, shows one when the mediation asks, and reports all that
/// happens to the root's `AdsEventDispatcher`. A provider lives for the rest of the run.
class IAdsProvider : public IServiceProvider {
public:
    /// Throws when the network is not configured.
    virtual void Initialize() = 0;

    /// Starts the first loads.
    virtual void PreloadAds() = 0;

    /// For a unit that this provider reported as loaded.
    virtual bool PlayAds(const AdRecord& unit) = 0;
    virtual bool IsAdsReady(const AdRecord& unit) const = 0;

    /// Most networks cannot release a single advert, and throw.
    virtual bool DisposeAd(const AdRecord& unit);
    void DisposePlugin(const std::string&) override {}

    std::string ToString() const;

protected:
    static constexpr AD_Type kAdTypes[] = {AD_Type::Interstitial, AD_Type::RewardVideo};

    static const AdsEventDispatcher& Mediation();
    static bool IsServed(AD_Type type) { return type == AD_Type::Interstitial || type == AD_Type::RewardVideo; }

    /// These report that the unit cannot be played, and answer false.
    static bool RefuseAsNotReady(const AdRecord& unit);
    static bool RefuseAsUnsupported(const AdRecord& unit);

    static SDKError NetworkError(std::string reason);
    static void RaiseAdsCloseEvent();

    /// Takes this identity, and the weights that the configuration gives its name.
    void Identify(PluginDefine define);

    /// Has `Tick` called in every frame from now on.
    void StartTicking();
    virtual void Tick(float delta) = 0;

    /// A weight of 0 or less switches that type off for the network.
    bool Wants(AD_Type type) const { return weights_[type] > 0; }
    bool IsMine(const AdRecord& unit) const { return unit && unit->m_PluginName == m_PluginDefine.m_PluginName; }

    /// With the placement's floor and the type's weight.
    AdRecord NewRecord(AD_Type type, const std::string& placement) const;

    PerAdType<int> weights_;
    AD_PlayingProgress m_VideoPlayProgress = AD_PlayingProgress::Idle;

    /// The network has granted a reward that is not reported yet.
    bool m_Need_Reward = false;
};

} // namespace lorimel
