/*
 * Drives AppLovin through static calls and learns the outcome from event texts, which a named
 * scene object passes to OnEvent. Each type keeps the index of the zone that loaded last, used for
 * playing and reporting, and of the zone to try next. PreloadAds loads immediately; later loads
 * are scheduled by failures, closes and refused rewarded plays, and Tick starts them once their
 * delay has passed. Initialize has to fill the zones first, since Load does nothing for a type
 * without any.
 */
#include "ads/networks/AppLovinPlugin.h"

#include "ads/Constants.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "ads/services/LastingObject.h"
#include "platform/adverts/AppLovinNetwork.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

void AppLovinListener::onAppLovinEventReceived(const std::string& event)
{
    if (event.empty() || !plugin_) {
        DebugUtil::LogError("The AppLovin event \"{}\" is dropped", event);
        return;
    }
    DebugUtil::Log("AppLovin: {}", event);
    plugin_->OnEvent(event);
}

void AppLovinPlugin::Initialize()
{
    const auto config = PluginsInfoManager::Instance().GetPluginConfig<AppLovinConfigInfo>(Constants::kAppLovin);
    // Without a config there is no listener and no ticking, and the zone lists stay empty, so a
    // later PreloadAds loads nothing.
    if (!config)
        return;
    Identify({config->SDKKey, Constants::kAppLovin, "1.0"});
    for (const AD_Type type : kAdTypes)
        zones_[type].list = PlacementsOf(*config, type);
    AppLovinNetwork::InitializeSdk();
    CreateListener();
    StartTicking();
}

void AppLovinPlugin::PreloadAds()
{
    for (const AD_Type type : kAdTypes)
        Load(type);
}

bool AppLovinPlugin::PlayAds(const AdRecord& record)
{
    // A null record is mapped to Unknown and ends in the default case, which returns false without
    // refusing anything.
    switch (record ? record->m_Type : AD_Type::Unknown) {
    case AD_Type::RewardVideo:
        return PlayReward(record);
    case AD_Type::Interstitial:
        return PlayInterstitial(record);
    case AD_Type::Banner:
        AppLovinNetwork::ShowAd(AppLovinNetwork::AD_POSITION_CENTER, AppLovinNetwork::AD_POSITION_BOTTOM);
        return true;
    default:
        return record && RefuseAsUnsupported(record);
    }
}

bool AppLovinPlugin::IsAdsReady(const AdRecord& record) const
{
    // The record must not be null here, unlike in PlayAds. A banner counts as ready without asking
    // the network.
    switch (record->m_Type) {
    case AD_Type::RewardVideo:
        return AppLovinNetwork::IsIncentInterstitialReady();
    case AD_Type::Interstitial:
        return AppLovinNetwork::HasPreloadedInterstitial();
    default:
        return record->m_Type == AD_Type::Banner;
    }
}

void AppLovinPlugin::DisposePlugin(const std::string&)
{
    // The exchange makes a second call do nothing. The object carrying the listener is destroyed
    // with it, which ends the flow of events.
    if (const auto listener = std::exchange(listener_, nullptr))
        Destroy(listener->OwnerHandle());
}

void AppLovinPlugin::OnEvent(std::string_view event)
{
    // Texts that match no branch are ignored. An approved reward is merely noted; it is paid when
    // the video is hidden, in OnRewardClosed.
    if (event == "LOADEDINTER")
        OnLoaded(AD_Type::Interstitial);
    else if (event == "LOADINTERFAILED")
        OnLoadFail(AD_Type::Interstitial, "applovin interstitial load fail");
    else if (event == "DISPLAYEDINTER")
        Mediation().ProcessAdsImpression(BareRecord(AD_Type::Interstitial));
    else if (event == "HIDDENINTER")
        OnInterstitialClosed();
    else if (event == "LOADEDREWARDED")
        OnLoaded(AD_Type::RewardVideo);
    else if (event == "LOADREWARDEDFAILED")
        OnLoadFail(AD_Type::RewardVideo, "applovin load failed");
    else if (event == "DISPLAYEDREWARDED")
        Mediation().ProcessAdsImpression(BareRecord(AD_Type::RewardVideo));
    else if (event == "REWARDAPPROVED")
        m_Need_Reward = true;
    else if (event == "HIDDENREWARDED")
        OnRewardClosed();
    else if (event == "CLICKED") // The network does not say which type it was.
        Mediation().ProcessAdsClick(BareRecord(AD_Type::Interstitial));
}

AdPlacement AppLovinPlugin::Zones::At(std::size_t index) const
{
    // With three zones, index 5 gives the last one, at 2. The empty list must be handled first,
    // because size() - 1 would wrap round; it yields an empty id and a floor of 0.
    return list.empty() ? AdPlacement{} : list[std::min(index, list.size() - 1)];
}

void AppLovinPlugin::CreateListener()
{
    constexpr char kName[] = "AppLovinListener";
    // The object and the network are given the same name, by which the events find their receiver.
    listener_ = AddToLastingObject<AppLovinListener>(kName);
    listener_->SetPlugin(this);
    AppLovinNetwork::SetListener(kName);
}

void AppLovinPlugin::Tick(float delta)
{
    // The delays count down only while the cycle is due, so not offline or during the pause after
    // a restart. A load that fails just after a restart therefore waits about 50 seconds: 20 for
    // the cycle, then its own 30.
    if (!cycle_.IsDue(delta))
        return;
    for (const AD_Type type : kAdTypes) {
        std::optional<float>& loadIn = zones_[type].loadIn;
        if (!loadIn)
            continue;
        // While one type waits, the other type and the cycle wait with it.
        if (*loadIn > 0) {
            *loadIn -= delta;
            return;
        }
        // Cleared before the load, so that a failure reported at once can set a new delay without
        // losing it.
        loadIn.reset();
        Load(type);
    }
    cycle_.Restart();
}

void AppLovinPlugin::Load(AD_Type type) const
{
    const Zones& zones = zones_[type];
    if (zones.list.empty())
        return;
    if (type == AD_Type::RewardVideo)
        AppLovinNetwork::LoadRewardedInterstitial(zones.At(zones.next).m_PlacementId);
    else
        AppLovinNetwork::PreloadInterstitial(zones.At(zones.next).m_PlacementId);
}

bool AppLovinPlugin::PlayReward(const AdRecord& record)
{
    // The zone that loaded last is played, whatever placement the record names. If it is not
    // ready, a new load is scheduled as well as the refusal made.
    const std::string zone = zones_.rewarded.At(zones_.rewarded.current).m_PlacementId;
    if (AppLovinNetwork::IsIncentInterstitialReady(zone)) {
        // Cleared before showing, so that an approval from an earlier video cannot pay for this
        // one.
        m_Need_Reward = false;
        AppLovinNetwork::ShowRewardedInterstitialForZoneId(zone);
    } else {
        zones_.rewarded.loadIn = kLoadDelaySeconds;
        RefuseAsNotReady(record);
    }
    return true;
}

bool AppLovinPlugin::PlayInterstitial(const AdRecord& record)
{
    if (!AppLovinNetwork::HasPreloadedInterstitial(record->m_Placement))
        return RefuseAsNotReady(record);
    const std::string zone = zones_.interstitial.At(zones_.interstitial.current).m_PlacementId;
    if (AppLovinNetwork::HasPreloadedInterstitial(zone))
        AppLovinNetwork::ShowInterstitialForZoneId(zone);
    return true;
}

AdRecord AppLovinPlugin::RecordOfCurrentZone(AD_Type type) const
{
    const AdPlacement zone = zones_[type].At(zones_[type].current);
    AdRecord record = NewRecord(type, zone.m_PlacementId);
    // The zones are not put in a Waterfall, whose constructor would enter the floors in the shared
    // map, so the floor is copied from the zone itself.
    record->m_EcpmFloor = zone.m_EcpmFloor;
    return record;
}

AdRecord AppLovinPlugin::BareRecord(AD_Type type) const
{
    // For events that name no zone: the record tells the network and the type, and leaves
    // placement and floor at their defaults.
    return std::make_shared<AdsUnitDefine>(AdsUnitDefine{.m_PluginName = Constants::kAppLovin, .m_Type = type});
}

void AppLovinPlugin::OnLoaded(AD_Type type)
{
    // With zones A, B and C, failures of A and B leave next at 2. When C loads, current becomes 2
    // and next returns to 0, so the following load starts at A again.
    zones_[type].current = std::exchange(zones_[type].next, 0);
    Mediation().ProcessAdsLoaded(RecordOfCurrentZone(type));
}

void AppLovinPlugin::OnLoadFail(AD_Type type, const char* message)
{
    Mediation().ProcessAdsLoaded(RecordOfCurrentZone(type), NetworkError(message));
    zones_[type].loadIn = kLoadDelaySeconds;
    // May run past the end of the list; Zones::At then keeps giving the last zone, which is
    // retried until a load succeeds.
    ++zones_[type].next;
}

void AppLovinPlugin::OnInterstitialClosed()
{
    Mediation().ProcessAdsPlayFinished(BareRecord(AD_Type::Interstitial));
    zones_.interstitial.loadIn = kLoadDelaySeconds;
}

void AppLovinPlugin::OnRewardClosed()
{
    RaiseAdsCloseEvent();
    zones_.rewarded.loadIn = kLoadDelaySeconds;
    // The flag is taken and cleared together, so one approval pays once. A video closed early
    // raises the close event but pays nothing.
    if (std::exchange(m_Need_Reward, false))
        Mediation().ProcessAdsWatched(RecordOfCurrentZone(AD_Type::RewardVideo));
}

} // namespace lorimel
