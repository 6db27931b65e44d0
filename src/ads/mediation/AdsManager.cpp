/*
 * Runs the advert mediation: it creates the networks' providers, collects the adverts they report
 * as loaded and plays the best one on request. Reports arrive through the dispatcher's signals and
 * fill ready_, one sorted list per type. Play takes the front unit out, stores the caller's
 * callback and hands the unit to its provider. Game callbacks and analytics events go into
 * callbackActionQueue_, which Drain empties when the timer calls. Initialize must run before
 * anything can be played, and only once, since it adds the subscriptions.
 */
#include "ads/mediation/AdsManager.h"
#include "engine/core/RunSingletons.h"

#include "ads/Constants.h"
#include "ads/IUserLogin.h"
#include "ads/SDK.h"
#include "ads/mediation/AdConfig.h"
#include "ads/networks/AdmobPlugin.h"
#include "ads/networks/AppLovinPlugin.h"
#include "ads/networks/AudiencePlugin.h"
#include "ads/networks/EngineAdsPlugin.h"
#include "ads/networks/IronSourcePlugin.h"
#include "analytics/BIManager.h"
#include "engine/http/Reachability.h"
#include "protocol/bi.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TimerManager.h"
#include "sdk/core/audio/AudioManager.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"

namespace lorimel {
namespace {

using namespace Constants;

/// The place written on every mediation event; the reports read this very text.
constexpr char kAdEventPlace[] = "TODO";

/// Empty for a network that has no provider.
std::unique_ptr<IAdsProvider> CreateProvider(std::string_view name)
{
    if (name == kAdmob)
        return std::make_unique<AdmobPlugin>();
    if (name == kAudience)
        return std::make_unique<AudiencePlugin>();
    if (name == kIronSource)
        return std::make_unique<IronSourcePlugin>();
    if (name == kEngineAds)
        return std::make_unique<EngineAdsPlugin>();
    if (name == kAppLovin)
        return std::make_unique<AppLovinPlugin>();
    // kChartboost and kAdColony can carry weight yet end here; InitializeAllPlugins then leaves
    // them out.
    return nullptr;
}

/// The networks that have weight for either type.
AdConfig::Weights NetworksTakingPart()
{
    // A copy, so the additions stay out of AdConfig. A network in both maps keeps its rewarded
    // weight, which InitializeAllPlugins only logs.
    AdConfig::Weights networks = AdConfig::Instance().GetAdWeight();
    for (const auto& [name, weight] : AdConfig::Instance().GetInterstitialWeight()) {
        if (!networks.contains(name))
            networks[name] = weight;
    }
    return networks;
}

void TellLoginProvider(AD_Event_Type event, const AdRecord& unit)
{
    if (const auto login = SDK::GetInstance().loginService; login && unit)
        login->LogAdEvent(unit->m_Type, event);
}

} // namespace

void AdDispatcher::SortAdUnits(std::vector<AdRecord>& units)
{
    // Pairs compare by floor, then by weight: (2.0, 1), (1.5, 9), (2.0, 4) becomes (2.0, 4), (2.0,
    // 1), (1.5, 9).
    std::ranges::sort(units, std::greater{},
                      [](const AdRecord& unit) { return std::pair{unit->m_EcpmFloor, unit->m_Weight}; });
}

AdRecord AdDispatcher::PickAdsUnitDefine(std::vector<AdRecord>& units, bool removeOriginAdsUnit)
{
    if (units.empty())
        return nullptr;
    SortAdUnits(units);
    AdRecord best = units.front();
    if (removeOriginAdsUnit)
        units.erase(units.begin());
    return best;
}

AdsManager& AdsManager::Instance()
{
    return RunSingleton<AdsManager>::Instance();
}

AdsManager::AdsManager()
{
    // The delegate holds this and is not removed here, so the manager must live as long as the
    // timer calls it.
    TimerManager::Instance().AddDelegate([this](float) { Drain(); });
}

void AdsManager::Initialize(bool isLowPowerDevice)
{
    // The order matters: subscribing before LoadAllAds means that a load which ends inside
    // PreloadAds is counted. What a provider reports during its own Initialize is not heard.
    InitializeAllPlugins(isLowPowerDevice);
    InitListeners();
    LoadAllAds();
}

bool AdsManager::IsInterstitialReady() const
{
    return Reachability::IsReachable() && !ready_.interstitial.empty();
}

bool AdsManager::IsRewardReady() const
{
    return Reachability::IsReachable() && !ready_.rewarded.empty();
}

void AdsManager::PlayInterstitial(Action callback)
{
    Play(AD_Type::Interstitial, std::move(callback));
}

void AdsManager::PlayReward(Action callback)
{
    // Without a loaded video or a connection, the callback is dropped without running.
    if (IsRewardReady())
        Play(AD_Type::RewardVideo, std::move(callback));
}

std::string AdsManager::StatusOf(const std::vector<AdRecord>& units)
{
    std::string status;
    for (const AdRecord& unit : units)
        status += fmt::format("{} | {} | {}\n", unit->m_PluginName, unit->m_EcpmFloor, unit->m_Weight);
    return status;
}

void AdsManager::InitializeAllPlugins(bool isLowPowerDevice)
{
    for (const auto& [name, weight] : NetworksTakingPart()) {
        if (isLowPowerDevice && name != kAdmob && name != kAudience) {
            DebugUtil::Log("AdManager 低端机型 不初始化{}平台", name);
            continue;
        }
        DebugUtil::Log("Plugin {} weight {}", name, weight);
        if (auto provider = CreateProvider(name))
            plugins_[name] = std::move(provider);
    }
    // A provider that throws does not stop the others. It stays in plugins_, so PreloadAds is
    // still called on it.
    for (const auto& [name, provider] : plugins_) {
        try {
            provider->Initialize();
        } catch (const std::exception& error) {
            DebugUtil::LogWarning("[广告]存在广告初始化异常，异常为{}. \n堆栈: {}", error.what(), name);
        }
    }
}

void AdsManager::InitListeners()
{
    AdsEventDispatcher& reports = *SDK::GetInstance().m_AdsDispather;
    const auto listen = [this](auto& event, auto handler) { subscriptions_.push_back(event.Subscribe(handler)); };
    listen(reports.onAdsLoadFinish, std::bind_front(&AdsManager::OnAdsLoadFinish, this));
    listen(reports.onAdsWatched, std::bind_front(&AdsManager::OnAdsWatched, this));
    listen(reports.onAdsPlayFinish, std::bind_front(&AdsManager::OnAdsPlayFinish, this));
    listen(reports.onAdsImpression, std::bind_front(TellLoginProvider, AD_Event_Type::Impression));
    listen(reports.onAdsClick, std::bind_front(TellLoginProvider, AD_Event_Type::Click));
    listen(reports.onAdsAvailabilityChanged, [](const AdRecord& unit, bool available) {
        DebugUtil::Log("{} is available: {}", unit->GetKey(), available);
    });
}

void AdsManager::LoadAllAds()
{
    ready_ = {};
    for (const auto& [name, provider] : plugins_)
        provider->PreloadAds();
}

void AdsManager::Play(AD_Type type, Action callback)
{
    const AdRecord unit = AdDispatcher::PickAdsUnitDefine(ready_[type], true);
    if (!unit)
        return;
    // Stored before PlayAds, because a provider may refuse within that call and report the finish
    // at once. It replaces an earlier callback of the same type.
    playCallbacks_[type] = std::move(callback);
    // The unit's m_PluginName must be a key of plugins_, or at throws.
    plugins_.at(unit->m_PluginName)->PlayAds(unit);
    TellLoginProvider(AD_Event_Type::Impression, unit);
    SendAdEvent(unit, Stage::PlayStart);
}

void AdsManager::OnAdsLoadFinish(const AdRecord& unit, const Outcome& error)
{
    // kErrorDelayed does not count as a failure: its unit goes into the list as if loaded
    // normally.
    if (error && error->err != kErrorSuccess && error->err != kErrorDelayed) {
        EventManager::Instance().Raise<AdsLoadFailEvent>();
        return;
    }
    if (!unit) {
        DebugUtil::Log("the coming unit is nulllllllllllll");
        return;
    }
    // PerAdType maps anything but RewardVideo to the interstitial slot, so other types must be
    // kept out here.
    if (unit->m_Type == AD_Type::RewardVideo || unit->m_Type == AD_Type::Interstitial) {
        ready_[unit->m_Type].push_back(unit);
        AdDispatcher::SortAdUnits(ready_[unit->m_Type]);
    }
    SendAdEvent(unit, Stage::Fill);
}

void AdsManager::OnAdsWatched(const AdRecord& unit)
{
    // The exchange empties the slot, so a second report for the same video cannot grant the reward
    // again.
    if (unit->m_Type == AD_Type::RewardVideo && playCallbacks_.rewarded)
        callbackActionQueue_.push_back(std::exchange(playCallbacks_.rewarded, {}));
    UseUp(unit);
}

void AdsManager::OnAdsPlayFinish(const AdRecord& unit, const Outcome& error)
{
    DebugUtil::Log("{} has finished: {}", unit->GetKey(), error ? error->ToString() : "null");
    SendAdEvent(unit, Stage::PlayFinish);
    // With m_DestorySelf unset, a finish leads to the log line and the analytics event only.
    if (!unit->m_DestorySelf)
        return;
    // The reward callback is queued by OnAdsWatched, so a video that ends without that report
    // leaves it unrun.
    if (unit->m_Type == AD_Type::RewardVideo)
        callbackActionQueue_.emplace_back(AudioManager::ResumeAllMusic);
    else if (unit->m_Type == AD_Type::Interstitial)
        callbackActionQueue_.push_back(playCallbacks_.interstitial);
    UseUp(unit);
}

void AdsManager::UseUp(const AdRecord& unit)
{
    std::vector<AdRecord>& ready = ready_[unit->m_Type];
    // This compares pointers, so only this very unit goes; one started through Play has already
    // left the list.
    if (const auto found = std::ranges::find(ready, unit); found != ready.end() && unit->m_DestorySelf)
        ready.erase(found);
}

void AdsManager::SendAdEvent(const AdRecord& unit, Stage stage)
{
    using Common = proto::BiEventCommon;
    Common::AdEvent event;
    event.set_ad_event_type(stage == Stage::Fill        ? Common::AD_EVENT_TYPE_FILL
                            : stage == Stage::PlayStart ? Common::AD_EVENT_TYPE_PLAY_START
                                                        : Common::AD_EVENT_TYPE_PLAY_FINISH);
    event.set_partner(unit->m_PluginName);
    event.set_ad_unit_id(unit->GetKey());
    event.set_ad_unit_type(EnumName(unit->m_Type));
    event.set_predicted_ecpm(unit->m_EcpmFloor);
    event.set_place(kAdEventPlace);
    // The event is filled now and captured by copy, so later changes to the unit do not affect it.
    callbackActionQueue_.emplace_back([event] { BIManager::Instance().SendCommonEvent(event); });
}

void AdsManager::Drain()
{
    while (!callbackActionQueue_.empty()) {
        // Taken out of the queue before it runs, so an action may safely queue more; those run in
        // this same loop. A caller may have passed an empty callback, hence the check.
        const Action action = std::move(callbackActionQueue_.front());
        callbackActionQueue_.pop_front();
        if (action)
            action();
    }
}

} // namespace lorimel
