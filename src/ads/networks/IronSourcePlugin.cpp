/*
 * Fills a waterfall for each type from the configuration and asks the network for instances by id.
 * Most loads wait in `needToCache_` until `Tick` finds the cycle due; a failure above the last
 * rung and the end of a rewarded video load at once. A load that succeeds leaves its record in
 * `ready_`, and the network's later events report that record to the mediation. `Initialize` has
 * to run first, since it fills the waterfalls and subscribes the handlers.
 */
#include "ads/networks/IronSourcePlugin.h"

#include "ads/Constants.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "ads/services/LastingObject.h"
#include "platform/adverts/AdExchange.h"
#include "platform/adverts/IronSourceNetwork.h"

namespace lorimel {
namespace {

// Any type but `RewardVideo` gets the interstitial kind, even one that this network does not
// serve.
IronSourceNetwork::AdKind& Network(AD_Type type)
{
    return type == AD_Type::RewardVideo ? IronSourceNetwork::RewardedVideo() : IronSourceNetwork::Interstitial();
}

} // namespace

void IronSourcePlugin::Initialize()
{
    const auto& config = *PluginsInfoManager::Instance().GetPluginConfig<IronSourceConfigInfo>(Constants::kIronSource);
    Identify({config.AndroidAppKey, Constants::kIronSource, "1.0"});
    IronSourceNetwork::InitDemandOnly(m_PluginDefine.m_PluginParam, {"rewardedvideo", "interstitial"});
    // Rewarded videos first: an instance named for both types keeps the interstitial's floor.
    for (const AD_Type type : {AD_Type::RewardVideo, AD_Type::Interstitial})
        waterfalls_[type] = Waterfall{PlacementsOf(config, type)};
    // The load handlers use the waterfalls, so those are filled first. Ticking starts last, so
    // that no queued load goes out before its handlers are in place.
    Listen();
    AddToLastingObject<IronSourceNetwork::IronSourceEvents>("IronSourceEvents");
    StartTicking();
}

void IronSourcePlugin::PreloadAds()
{
    for (const AD_Type type : kAdTypes)
        QueueCurrentRung(type);
}

bool IronSourcePlugin::PlayAds(const AdRecord& record)
{
    if (!IsMine(record))
        return false;
    // False is kept for a record that is not this provider's. Its own record that is not ready is
    // refused here and still counts as handled.
    if (!IsAdsReady(record)) {
        RefuseAsNotReady(record);
        return true;
    }
    // Cleared before the showing, so that a reward left from an earlier video is not paid for this
    // one.
    m_Need_Reward = false;
    Network(record->m_Type).Show(record->m_Placement);
    if (record->m_Type == AD_Type::RewardVideo)
        m_VideoPlayProgress = AD_PlayingProgress::Playing;
    return true;
}

bool IronSourcePlugin::IsAdsReady(const AdRecord& record) const
{
    // `IsServed` comes before `Network`, which would take a banner for an interstitial.
    return IsMine(record) && IsServed(record->m_Type) && Network(record->m_Type).IsReady(record->m_Placement);
}

// Drops brackets and quotes wherever they stand: `["123"]` becomes `123`.
std::string IronSourcePlugin::GetRealInstanceId(std::string id)
{
    std::erase_if(id, [](char letter) { return letter == '[' || letter == ']' || letter == '"'; });
    return id;
}

void IronSourcePlugin::Tick(float delta)
{
    if (!cycle_.IsDue(delta))
        return;
    for (const AD_Type type : kAdTypes) {
        // The queue is emptied before its loads start, so an id queued while they run goes into a
        // fresh list and waits for the next cycle. Duplicates are not merged.
        for (const std::string& instanceId : std::exchange(needToCache_[type], {})) {
            if (!instanceId.empty())
                Network(type).Load(instanceId);
        }
    }
    cycle_.Restart();
}

void IronSourcePlugin::Listen()
{
    // The handlers hold a bare `this`, so the subscriptions are kept in the plug-in and go when it
    // does, or earlier through `Dispose`.
    const auto listen = [this](auto& event, auto handler) { subscriptions_.push_back(event.Subscribe(handler)); };
    for (const AD_Type type : kAdTypes) {
        listen(Network(type).onLoaded, std::bind_front(&IronSourcePlugin::OnLoaded, this, type));
        listen(Network(type).onLoadFailed, [this, type](const std::string&) { OnLoadFailed(type); });
        listen(Network(type).onClicked, [this, type] { Mediation().ProcessAdsClick(ready_[type]); });
    }

    IronSourceNetwork::AdKind& interstitial = IronSourceNetwork::Interstitial();
    listen(interstitial.onOpened, [this] { Mediation().ProcessAdsImpression(ready_.interstitial); });
    listen(interstitial.onClosed, [this] { OnInterstitialEnded(); });
    listen(interstitial.onShowFailed, [this] { OnInterstitialEnded(); });

    IronSourceNetwork::AdKind& video = IronSourceNetwork::RewardedVideo();
    listen(video.onClosed, [this] { OnRewardedVideoEnded({}); });
    listen(video.onShowFailed, [this] { OnRewardedVideoEnded(NetworkError(AdExchange::kShowFailed)); });
    // Only notes the reward. It is reported when the video ends, by `OnRewardedVideoEnded`.
    listen(video.onRewarded, [this] {
        m_VideoPlayProgress = AD_PlayingProgress::Rewarded;
        m_Need_Reward = true;
    });
}

void IronSourcePlugin::QueueCurrentRung(AD_Type type)
{
    if (!waterfalls_[type].IsEmpty())
        needToCache_[type].push_back(waterfalls_[type].Current());
}

// Success sends the waterfall back to its top, so the next load tries the highest rung again. The
// new record replaces the type's previous one in `ready_`.
void IronSourcePlugin::OnLoaded(AD_Type type, const std::string& instanceId)
{
    waterfalls_[type].BackToTop();
    ready_[type] = NewRecord(type, GetRealInstanceId(instanceId));
    ready_[type]->m_PluginParam = m_PluginDefine.m_PluginParam;
    Mediation().ProcessAdsLoaded(ready_[type]);
}

void IronSourcePlugin::OnLoadFailed(AD_Type type)
{
    Waterfall& waterfall = waterfalls_[type];
    waterfall.StepDown();
    // A rung above the last is tried at once. The last one is queued instead, so that repeated
    // failures at the bottom are spaced by the cycle: with three rungs, the second loads
    // immediately and the third waits.
    if (waterfall.IsOnLastRung())
        QueueCurrentRung(type);
    else
        Network(type).Load(waterfall.Current());
}

void IronSourcePlugin::OnInterstitialEnded()
{
    QueueCurrentRung(AD_Type::Interstitial);
    Mediation().ProcessAdsPlayFinished(ready_.interstitial);
}

// Reports the end first and the reward after it. The exchange clears the flag as it reads it, so
// one reward is reported once even if a second end event follows.
void IronSourcePlugin::OnRewardedVideoEnded(const AdsEventDispatcher::Outcome& error)
{
    Network(AD_Type::RewardVideo).Load(waterfalls_.rewarded.Current());
    Mediation().ProcessAdsPlayFinished(ready_.rewarded, error);
    if (std::exchange(m_Need_Reward, false))
        Mediation().ProcessAdsWatched(ready_.rewarded);
}

} // namespace lorimel
