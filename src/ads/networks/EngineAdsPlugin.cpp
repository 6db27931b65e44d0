/*
 * Polls the engine's advert service instead of asking it to load. Tick checks at intervals and
 * reports a type to the mediation once it is ready, then stays silent about it until its advert
 * has been shown or refused. PlayAds shows the advert, and OnShowResult translates the outcome and
 * lets the type be reported again.
 */
#include "ads/networks/EngineAdsPlugin.h"

#include "ads/Constants.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "framework/util/Attempt.h"
#include "platform/adverts/AdExchange.h"

namespace lorimel {

void EngineAdsPlugin::Initialize()
{
    const auto& config = *PluginsInfoManager::Instance().GetPluginConfig<EngineAdsConfigInfo>(Constants::kEngineAds);
    Identify({config.AndroidAppID, Constants::kEngineAds, "1.0"});
    Attempt([this] {
        // On an unsupported device ticking does not start, so no advert is ever reported from
        // here.
        if (!EngineAdService::IsSupported())
            return;
        if (!EngineAdService::IsInitialized())
            EngineAdService::Initialize(m_PluginDefine.m_PluginParam);
        StartTicking();
    });
}

bool EngineAdsPlugin::PlayAds(const AdRecord& record)
{
    if (!IsMine(record))
        return false;
    if (IsAdsReady(record)) {
        // bind_front stores a copy of the record, so the result arrives with the record that was
        // played.
        EngineAdService::Show(PlacementOf(record->m_Type),
                              std::bind_front(&EngineAdsPlugin::OnShowResult, this, record));
        m_VideoPlayProgress = AD_PlayingProgress::Playing;
    } else {
        // The mediation has dropped the record, so the next poll must be free to make another.
        reported_[record->m_Type] = false;
        RefuseAsNotReady(record);
    }
    return true;
}

bool EngineAdsPlugin::IsAdsReady(const AdRecord& record) const
{
    return IsMine(record) && EngineAdService::IsReady(PlacementOf(record->m_Type));
}

const char* EngineAdsPlugin::PlacementOf(AD_Type type)
{
    return type == AD_Type::RewardVideo ? PLACEMENT_REWARDEDVIDEO : PLACEMENT_INTERSTITIAL;
}

void EngineAdsPlugin::Tick(float delta)
{
    // The time beyond the interval is discarded. With an interval of 1 and ticks of 0.4, three
    // ticks count up to 1.2 and the fourth checks.
    if (timer_ < CHECKING_CD) {
        timer_ += delta;
        return;
    }
    timer_ = 0;
    CheckAdsReady();
}

void EngineAdsPlugin::CheckAdsReady()
{
    for (const AD_Type type : {AD_Type::RewardVideo, AD_Type::Interstitial}) {
        if (reported_[type] || !Wants(type) || !EngineAdService::IsReady(PlacementOf(type)))
            continue;
        // Set before reporting, so that a refusal during the report can clear it again without
        // being overwritten.
        reported_[type] = true;
        Mediation().ProcessAdsLoaded(std::make_shared<AdsUnitDefine>(AdsUnitDefine{
            .m_PluginParam = m_PluginDefine.m_PluginParam, .m_PluginName = Constants::kEngineAds, .m_Type = type}));
    }
}

void EngineAdsPlugin::OnShowResult(const AdRecord& record, EngineAdService::ShowResult result)
{
    using enum EngineAdService::ShowResult;
    if (result == Finished) {
        Mediation().ProcessAdsPlayFinished(record);
        Mediation().ProcessAdsWatched(record);
    } else if (result == Failed) {
        // A failed show finishes with an error and raises no close event; the last branch covers
        // an advert that ended early, which finishes without a reward.
        Mediation().ProcessAdsPlayFinished(record, NetworkError(AdExchange::kShowFailed));
    } else if (m_VideoPlayProgress == AD_PlayingProgress::Playing) {
        Mediation().ProcessAdsPlayFinished(record);
        RaiseAdsCloseEvent();
    }
    m_VideoPlayProgress = AD_PlayingProgress::Idle;
    reported_[record->m_Type] = false;
}

} // namespace lorimel
