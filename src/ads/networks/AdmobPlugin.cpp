/*
 * Keeps a unit for each configured placement and turns AdMob's callbacks into reports to the
 * mediation. Initialize must come before PreloadAds, which reads the config it stores. PreloadAds
 * builds the units and queues the best paying placement of each wanted type; Tick later starts the
 * queued loads. A failure steps the waterfall down, a success sends it back to the top, and
 * closing an advert that was played starts the next load.
 */
#include "ads/networks/AdmobPlugin.h"

#include "ads/Constants.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

void AdmobPlugin::Initialize()
{
    config_ = PluginsInfoManager::Instance().GetPluginConfig<AdmobConfigInfo>(Constants::kAdmob);
    Identify({config_->AndroidAppID, Constants::kAdmob, "1.1"});
    AdmobNetwork::Initialize(m_PluginDefine.m_PluginParam);

    // The shared rewarded object gets its listeners here, once. Adding them per placement in
    // CreateNewRequest would make one event run the handlers several times.
    const std::shared_ptr<Ad> video = Ad::SharedRewardedVideo();
    Listen(*video);
    video->OnAdRewarded.Add([this] { m_Need_Reward = true; });
    StartTicking();
}

void AdmobPlugin::PreloadAds()
{
    for (const AD_Type type : kAdTypes) {
        if (!Wants(type))
            continue;
        const std::vector<AdPlacement> placements = PlacementsOf(*config_, type);
        waterfalls_[type] = Waterfall{placements};
        for (const AdPlacement& placement : placements)
            CreateNewRequest(type, placement.m_PlacementId);
        // The units follow the configured order but the waterfall sorts by floor: with floors 2, 5
        // and 1, the placement at 5 is queued. The cycle starts with no wait, so the first tick
        // online loads it.
        if (!placements.empty())
            needToCache_[type].insert(waterfalls_[type].Current());
    }
}

bool AdmobPlugin::PlayAds(const AdRecord& record)
{
    if (!IsMine(record))
        return false;
    const Checked<const Unit> unit = UnitOf(record);
    if (!unit) {
        RefuseAsUnsupported(record);
    } else if (!unit->agent->IsLoaded()) {
        RefuseAsNotReady(record);
    } else {
        unit->agent->Show();
        m_VideoPlayProgress = AD_PlayingProgress::Playing;
        currentPlayingUnit_ = record;
        // Clears a reward left over from an earlier video, so that this one must earn its own.
        if (unit->Type() == AD_Type::RewardVideo)
            m_Need_Reward = false;
    }
    // True means that the record belongs to this provider, even when the play was refused.
    return true;
}

bool AdmobPlugin::IsAdsReady(const AdRecord& record) const
{
    const Checked<const Unit> unit = UnitOf(record);
    return unit && unit->agent->IsLoaded();
}

void AdmobPlugin::DisposePlugin(const std::string&)
{
    // The list is emptied before the adverts are destroyed, so a close reported meanwhile finds no
    // unit and starts no load. The shared rewarded object is left alone.
    for (const Unit& unit : std::exchange(units_, {})) {
        if (unit.Type() == AD_Type::Interstitial)
            unit.agent->Destroy();
    }
}

void AdmobPlugin::Tick(float delta)
{
    if (!cycle_.IsDue(delta))
        return;
    for (const AD_Type type : kAdTypes) {
        // The set is swapped out first, because a load that fails at once may queue a placement
        // again, which would otherwise change the set being walked.
        for (const std::string& placement : std::exchange(needToCache_[type], {}))
            Cache(type, placement);
    }
    cycle_.Restart();
}

void AdmobPlugin::CreateNewRequest(AD_Type type, const std::string& placement)
{
    if (placement.empty())
        DebugUtil::LogWarning("placementId should not be empty");
    const bool rewarded = type == AD_Type::RewardVideo;
    units_.push_back({NewRecord(type, placement), rewarded ? Ad::SharedRewardedVideo() : Ad::NewInterstitial()});
    if (!rewarded)
        Listen(*units_.back().agent);
}

void AdmobPlugin::Listen(Ad& ad)
{
    ad.OnAdLoaded.Add([this, &ad] { OnAdLoaded(&ad); });
    ad.OnAdFailedToLoad.Add([this, &ad](const std::string& message) { OnAdLoadFail(&ad, message); });
    ad.OnAdClosed.Add([this, &ad] { OnAdClosed(&ad); });
    ad.OnAdOpening.Add([] { DebugUtil::Log("An Admob advert is opening"); });
    ad.OnAdLeavingApplication.Add([] { DebugUtil::Log("An Admob advert leads out of the game"); });
}

Checked<const AdmobPlugin::Unit> AdmobPlugin::UnitOf(const Ad* sender) const
{
    const auto found =
        std::find_if(units_.rbegin(), units_.rend(), [=](const Unit& unit) { return unit.agent.get() == sender; });
    return found == units_.rend() ? nullptr : &*found;
}

Checked<const AdmobPlugin::Unit> AdmobPlugin::UnitOf(const AdRecord& record) const
{
    const auto found = std::ranges::find(units_, record, &Unit::m_AdsUnitDefine);
    return found == units_.end() ? nullptr : &*found;
}

void AdmobPlugin::Cache(AD_Type type, const std::string& placement) const
{
    const auto unit = std::ranges::find_if(
        units_, [&](const Unit& each) { return each.Type() == type && each.GetPlacement() == placement; });
    if (unit == units_.end())
        return;
    if (placement.empty() && type == AD_Type::RewardVideo)
        DebugUtil::LogWarning("Admob placement Id is empty");
    unit->agent->LoadAd(placement);
}

void AdmobPlugin::LoadCurrentRung(AD_Type type)
{
    const Waterfall& waterfall = waterfalls_[type];
    // The last rung waits for the cycle; higher ones load at once. With three placements, a
    // failure of the first loads the second immediately, a failure of the second queues the third,
    // and the third is then queued again after each failure until something loads. A lone
    // placement is always queued.
    if (waterfall.IsOnLastRung())
        needToCache_[type].insert(waterfall.Current());
    else
        Cache(type, waterfall.Current());
}

void AdmobPlugin::OnAdLoaded(const Ad* sender)
{
    if (const Checked<const Unit> unit = UnitOf(sender)) {
        waterfalls_[unit->Type()].BackToTop();
        Mediation().ProcessAdsLoaded(unit->m_AdsUnitDefine);
    }
}

void AdmobPlugin::OnAdLoadFail(const Ad* sender, const std::string& message)
{
    if (const Checked<const Unit> unit = UnitOf(sender)) {
        Mediation().ProcessAdsLoaded(unit->m_AdsUnitDefine, NetworkError(message));
        waterfalls_[unit->Type()].StepDown();
        LoadCurrentRung(unit->Type());
    }
}

void AdmobPlugin::OnAdClosed(const Ad* sender)
{
    if (std::exchange(m_VideoPlayProgress, AD_PlayingProgress::Idle) == AD_PlayingProgress::Playing)
        RaiseAdsCloseEvent();

    const Checked<const Unit> unit = UnitOf(sender);
    // The exchange pays a reward once, and a close without one leaves the flag untouched.
    if (unit && unit->Type() == AD_Type::RewardVideo && std::exchange(m_Need_Reward, false))
        Mediation().ProcessAdsWatched(unit->m_AdsUnitDefine);

    // Finds nothing before the first play or after disposal, so neither a finish is reported nor a
    // load started.
    if (UnitOf(currentPlayingUnit_)) {
        Mediation().ProcessAdsPlayFinished(currentPlayingUnit_);
        LoadCurrentRung(currentPlayingUnit_->m_Type);
    }
}

} // namespace lorimel
