/*
 * Gives the providers their common base: identity, weights, ticking, new advert records and the
 * reports for refused plays. A provider has to call Identify early, because Wants and NewRecord
 * use the name and weights it sets. Reports leave through the root's dispatcher and reach
 * AdsManager from there.
 */
#include "ads/mediation/IAdsProvider.h"

#include "ads/Constants.h"
#include "ads/SDK.h"
#include "ads/mediation/AdConfig.h"
#include "ads/mediation/Waterfall.h"
#include "sdk/core/TimerManager.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"

namespace lorimel {

bool IAdsProvider::DisposeAd(const AdRecord&)
{
    throw std::logic_error(m_PluginDefine.m_PluginName + " cannot dispose of a single advert");
}

std::string IAdsProvider::ToString() const
{
    return fmt::format("[AdProvider.Config myDefine:{}]", m_PluginDefine.ToString());
}

const AdsEventDispatcher& IAdsProvider::Mediation()
{
    return *SDK::GetInstance().m_AdsDispather;
}

bool IAdsProvider::RefuseAsNotReady(const AdRecord& unit)
{
    // The refusal travels as a finished play with an error, so AdsManager handles it in
    // OnAdsPlayFinish.
    Mediation().ProcessAdsPlayFinished(unit, SDKError{Constants::kErrorNotReady, 0, "ads not ready"});
    return false;
}

bool IAdsProvider::RefuseAsUnsupported(const AdRecord& unit)
{
    Mediation().ProcessAdsPlayFinished(unit, SDKError{Constants::kErrorNotSupported, 0, "don't support such type"});
    return false;
}

SDKError IAdsProvider::NetworkError(std::string reason)
{
    return {Constants::kErrorUnknown, 0, std::move(reason)};
}

void IAdsProvider::RaiseAdsCloseEvent()
{
    EventManager::Instance().Raise<AdsCloseEvent>();
}

void IAdsProvider::Identify(PluginDefine define)
{
    // The name must be set before the lookups that use it. The weights are copies, so later
    // AdConfig updates do not reach this provider.
    m_PluginDefine = std::move(define);
    weights_.rewarded = AdConfig::Instance().GetAdWeightByPluginName(m_PluginDefine.m_PluginName);
    weights_.interstitial = AdConfig::Instance().GetInterstitialWeightByPluginName(m_PluginDefine.m_PluginName);
}

void IAdsProvider::StartTicking()
{
    // The delegate holds this and is not removed here, so the provider must outlive the timer's
    // calls.
    TimerManager::Instance().AddDelegate([this](float delta) { Tick(delta); });
}

AdRecord IAdsProvider::NewRecord(AD_Type type, const std::string& placement) const
{
    // The floor comes from the shared map, so Put must have run for this placement before, as the
    // Waterfall constructor does.
    return std::make_shared<AdsUnitDefine>(
        AdsUnitDefine{.m_PluginName = m_PluginDefine.m_PluginName,
                      .m_Placement = placement,
                      .m_Type = type,
                      .m_EcpmFloor = AdsPlacementEcpmMap::Instance().GetEcpmFloor(placement),
                      .m_Weight = weights_[type]});
}

} // namespace lorimel
