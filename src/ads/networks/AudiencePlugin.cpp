/*
 * Runs Audience Network adverts that are replaced after use, with a unit per type and placement.
 * Initialize builds the waterfalls and units, and PreloadAds starts the top rung of each. A
 * callback goes from the advert to its placement's listener, which adds the id and calls the
 * plugin; the plugin then updates the unit and the waterfall and reports to the mediation.
 * Failures queue the next rung for Tick, while a close can load it directly. The listeners live in
 * the scene apart from the units, so replacing a unit keeps its listener.
 */
#include "ads/networks/AudiencePlugin.h"

#include "ads/Constants.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "ads/services/LastingObject.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

const char* KindName(AD_Type type)
{
    return type == AD_Type::RewardVideo ? "rewarded video" : "interstitial";
}

} // namespace

// Has to be called before an advert can call back, because the handlers use the plugin without
// checking it. ListenerOf does so as soon as it has made the object.
void AudienceListener::SetReference(AudiencePlugin* plugin, std::string placement)
{
    m_Audience = plugin;
    m_Placement = std::move(placement);
}

void AudienceListener::OnLoaded(AD_Type type)
{
    m_Audience->OnAdLoad(type, m_Placement);
    DebugUtil::Log("Audience {} {} loaded", KindName(type), m_Placement);
}

void AudienceListener::OnLoadFailWithError(AD_Type type, const std::string& error)
{
    m_Audience->OnFailWithError(type, m_Placement, error);
    DebugUtil::Log("Audience {} {} failed to load: {}", KindName(type), m_Placement, error);
}

void AudienceListener::OnImpression(AD_Type type)
{
    m_Audience->OnClicked(type);
    DebugUtil::Log("Audience {} {} seen", KindName(type), m_Placement);
}

void AudienceListener::OnClicked(AD_Type type)
{
    m_Audience->OnClicked(type);
    DebugUtil::Log("Audience {} {} clicked", KindName(type), m_Placement);
}

void AudienceListener::OnRewarded()
{
    m_Audience->OnRewarded();
    DebugUtil::Log("Audience rewarded video {} rewarded", m_Placement);
}

void AudienceListener::OnClosed(AD_Type type)
{
    m_Audience->OnClosed(type, m_Placement);
    DebugUtil::Log("Audience {} {} closed", KindName(type), m_Placement);
}

std::string AudiencePlugin::ListenerName(AD_Type type, const std::string& placement)
{
    return (type == AD_Type::RewardVideo ? "AudienceRewardAd-" : "AudienceInterstitialAd-") + placement;
}

void AudiencePlugin::Initialize()
{
    const auto& config = *PluginsInfoManager::Instance().GetPluginConfig<AudienceConfigInfo>(Constants::kAudience);
    Identify({.m_PluginName = Constants::kAudience, .m_PluginVersion = "1.1"});
    InitAll(config);
    StartTicking();
}

void AudiencePlugin::InitAll(const AudienceConfigInfo& config)
{
    // Rewarded videos first: a placement named for both types keeps the interstitial's floor.
    for (const AD_Type type : {AD_Type::RewardVideo, AD_Type::Interstitial}) {
        // A type that is not wanted keeps an empty waterfall, which PreloadAds relies on to skip
        // it.
        if (!Wants(type))
            continue;
        const std::vector<AdPlacement> placements = PlacementsOf(config, type);
        waterfalls_[type] = Waterfall{placements};
        for (const AdPlacement& placement : placements)
            Renew(type, placement.m_PlacementId);
    }
}

void AudiencePlugin::PreloadAds()
{
    for (const AD_Type type : {AD_Type::RewardVideo, AD_Type::Interstitial}) {
        // An empty waterfall has no current rung, and asking for one would throw.
        if (!waterfalls_[type].IsEmpty())
            CurrentUnit(type).agent->LoadAd();
    }
}

bool AudiencePlugin::PlayAds(const AdRecord& record)
{
    if (!IsMine(record))
        return false;
    // Cleared ahead of the checks, so even a refused play drops a pending reward.
    m_Need_Reward = false;
    if (!IsServed(record->m_Type))
        return RefuseAsUnsupported(record);
    if (!IsAdsReady(record))
        return RefuseAsNotReady(record);

    // The lookup throws for an unknown placement; IsAdsReady has already made sure that it is
    // there.
    Unit& unit = units_[record->m_Type].at(record->m_Placement);
    unit.agent->Show();
    // No longer Loaded, so the same advert is not offered again before Renew replaces it.
    unit.m_Progress = Progress::Watching;
    if (record->m_Type == AD_Type::RewardVideo)
        m_VideoPlayProgress = AD_PlayingProgress::Playing;
    return true;
}

bool AudiencePlugin::IsAdsReady(const AdRecord& record) const
{
    if (!IsMine(record) || !IsServed(record->m_Type) || !units_[record->m_Type].contains(record->m_Placement))
        return false;
    const Unit& unit = units_[record->m_Type].at(record->m_Placement);
    // Both are needed: the progress rules out adverts still loading or already shown, and the
    // network may find an advert invalid some time after it loaded.
    return unit.m_Progress == Progress::Loaded && unit.agent->IsValid();
}

bool AudiencePlugin::DisposeAd(const AdRecord& record)
{
    if (!IsMine(record) || !IsServed(record->m_Type) || !units_[record->m_Type].contains(record->m_Placement))
        return false;
    // The unit stays in the map, since Tick and the callbacks look placements up with at(), which
    // throws if one is missing.
    units_[record->m_Type].at(record->m_Placement).agent->Dispose();
    return true;
}

void AudiencePlugin::Tick(float delta)
{
    if (!cycle_.IsDue(delta))
        return;
    for (const AD_Type type : kAdTypes) {
        // Swapping the set out lets a load that fails at once queue its next rung for the
        // following cycle without disturbing this loop.
        for (const std::string& placement : std::exchange(needToCache_[type], {})) {
            Unit& unit = units_[type].at(placement);
            unit.agent->LoadAd();
            unit.m_Progress = Progress::Loading;
        }
    }
    cycle_.Restart();
}

void AudiencePlugin::Renew(AD_Type type, const std::string& placement)
{
    // The advert calls back through the placement's object, and is silent once that has gone.
    const Handle<AudienceListener> listener = ListenerOf(type, placement);
    // Wraps a handler in a callback that holds its own copy of the handle and tests it at each
    // call. Whatever the network passes, such as the error text, follows the listener as further
    // arguments.
    const auto through = [listener](auto call) {
        return [listener, call](auto&&... args) {
            if (listener)
                call(*listener, args...);
        };
    };
    const AudienceNetwork::Ad::Callbacks callbacks{
        .didLoad = through([type](AudienceListener& to) { to.OnLoaded(type); }),
        .didFailWithError =
            through([type](AudienceListener& to, const std::string& error) { to.OnLoadFailWithError(type, error); }),
        .willLogImpression = through([type](AudienceListener& to) { to.OnImpression(type); }),
        .didClick = through([type](AudienceListener& to) { to.OnClicked(type); }),
        .complete = through([](AudienceListener& to) { to.OnRewarded(); }),
        .didClose = through([type](AudienceListener& to) { to.OnClosed(type); }),
    };

    // The first time round this inserts a blank unit without an agent, hence the test before
    // disposing.
    Unit& unit = units_[type][placement];
    if (unit.agent)
        unit.agent->Dispose();
    // Replacing the whole unit also puts its progress back to Inited, so the new advert is not
    // ready until OnAdLoad says so.
    unit = {NewRecord(type, placement),
            std::make_shared<AudienceNetwork::Ad>(placement, type == AD_Type::RewardVideo, callbacks)};
}

Handle<AudienceListener> AudiencePlugin::ListenerOf(AD_Type type, const std::string& placement)
{
    // Keyed by placement alone, so a rewarded video and an interstitial with the same id share one
    // listener; the type travels in the callbacks instead. A handle whose object has gone tests
    // false, and a new object is made.
    Handle<AudienceListener>& listener = listeners_[placement];
    if (!listener) {
        listener = AddToLastingObject<AudienceListener>(ListenerName(type, placement));
        listener->SetReference(this, placement);
    }
    return listener;
}

void AudiencePlugin::OnAdLoad(AD_Type type, const std::string& placement)
{
    Unit& unit = units_[type].at(placement);
    // An advert that arrives invalid is handled as a failure: it is replaced and the waterfall
    // steps down. Returning here keeps the rung from going back to the top.
    if (!unit.agent->IsValid()) {
        OnFailWithError(type, placement, "Not Valid");
        return;
    }
    waterfalls_[type].BackToTop();
    unit.m_Progress = Progress::Loaded;
    Mediation().ProcessAdsLoaded(unit.m_AdsUnitDefine);
}

void AudiencePlugin::OnFailWithError(AD_Type type, const std::string& placement, const std::string& error)
{
    Renew(type, placement);
    waterfalls_[type].StepDown();
    // Every failure waits for the cycle, whichever rung it was on. With two placements, a failure
    // of the first queues the second, and failures of the second queue it again. The set keeps a
    // repeated placement once.
    needToCache_[type].insert(waterfalls_[type].Current());
    Mediation().ProcessAdsLoaded(units_[type].at(placement).m_AdsUnitDefine, NetworkError(error));
}

void AudiencePlugin::OnClicked(AD_Type type)
{
    Mediation().ProcessAdsClick(CurrentUnit(type).m_AdsUnitDefine);
}

void AudiencePlugin::OnRewarded()
{
    m_Need_Reward = true;
    // Moves the progress off Playing, so OnClosed raises the close event only for a video that
    // ended without its reward.
    m_VideoPlayProgress = AD_PlayingProgress::Rewarded;
}

void AudiencePlugin::OnClosed(AD_Type type, const std::string& placement)
{
    // The spent advert must be replaced before the next load, since the current rung may be this
    // very placement.
    Renew(type, placement);
    // A lone placement, or the last rung, waits for the cycle; otherwise the current rung loads at
    // once.
    if (waterfalls_[type].IsOnLastRung())
        needToCache_[type].insert(waterfalls_[type].Current());
    else
        CurrentUnit(type).agent->LoadAd();

    // A copy of the new unit's record, which stays valid if a report below leads to the unit being
    // replaced again.
    const AdRecord record = units_[type].at(placement).m_AdsUnitDefine;
    if (type == AD_Type::Interstitial) {
        Mediation().ProcessAdsPlayFinished(record);
        return;
    }
    if (std::exchange(m_VideoPlayProgress, AD_PlayingProgress::Idle) == AD_PlayingProgress::Playing)
        RaiseAdsCloseEvent();
    if (std::exchange(m_Need_Reward, false))
        Mediation().ProcessAdsWatched(record);
}

} // namespace lorimel
