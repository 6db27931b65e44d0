/*
 * Applies the advert rules to counters kept in the game's storage and to the limits in
 * AubrellAdConfig, and plays adverts through the AdsManager. The cap checks restart the counters
 * when their date mark is not today's, and showing an advert raises them. The end of an
 * interstitial starts the cool-down. The callbacks given to the manager capture this object, so it
 * must outlive the adverts it starts.
 */
#include "ads/DecoAds.h"

#include "ads/AubrellAdConfig.h"
#include "ads/SDK.h"
#include "ads/mediation/AdsManager.h"
#include "engine/time/Time.h"
#include "framework/shell/GameBase.h"
#include "framework/systems/GamePauseManager.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageDeco.h"

namespace lorimel {
namespace {

// As a 64-bit value it makes the product with the int cool-down 64 bits wide too.
constexpr std::int64_t OneSecondMilli = 1000;

StorageOldCommonData& Counters()
{
    return GameBase::mStorageDeco().commonData;
}

const InterstitialAdConfig& InterstitialLimits()
{
    return AubrellAdConfig::Instance().m_InterstitialConfig;
}

// Empty until SDK has set up the adverts, which is why the readiness checks test it before using
// it.
Checked<AdsManager> Mediation()
{
    return SDK::GetInstance().m_AdsManager;
}

/// So that coming back from the advert does not bring on another.
void AnnounceAdvert()
{
    GamePauseManager::Instance().RegisterPauseReason(GamePauseManager::PauseReasonMask::VideoAds);
}

} // namespace

bool DecoAds::TryShowRewardedVideo(AubrellPos pos, Callback callback)
{
    // Comes before playing, so that the pause reason is in place when the advert takes over the
    // screen.
    AnnounceAdvert();
    Mediation()->PlayReward([this, pos, callback = std::move(callback)] {
        // The video is counted before the caller's callback runs, so a callback that reads the
        // counters already sees this one.
        RewardedVideoCallBack(pos, Time::UtcMillis(), "");
        if (callback)
            callback(true, "");
    });
    return true;
}

bool DecoAds::TryShowInterstitial(const AubrellPosData& data, Callback callback)
{
    try {
        AnnounceAdvert();
        Mediation()->PlayInterstitial([this, pos = data.m_Pos, callback = std::move(callback)] {
            // The cool-down runs from the end of the advert, so its length does not use up the
            // waiting time.
            lastOtherInterstitialTime_ = Time::UtcMillis();
            EmptyInCallBack(pos);
            if (callback)
                callback(true, "");
        });
    } catch (const std::exception& error) {
        DebugUtil::LogError("{}", error.what());
        // An exception while starting skips the event and the counter below, so a failed attempt
        // does not use up the daily cap.
        return false;
    }
    AubrellCommon::Instance().m_BI->Ads_BI(AubrellPos::StartPlayAds, "interstitial", 1);
    Counters().interstialLastShowDay = Today();
    Counters().interstitialTodayCounter += 1;
    return true;
}

bool DecoAds::IsRewardVideoReady(AubrellPos) const
{
    return Mediation() && Mediation()->IsRewardReady();
}

bool DecoAds::IsInterstitialReady(AubrellPos) const
{
    return Mediation() && Mediation()->IsInterstitialReady();
}

bool DecoAds::IsRewardedVideoMeetCap(AubrellPos)
{
    // The count may reach the limit but not pass it: with a limit of 3, counts 0 to 2 allow
    // another video and 3 refuses.
    if (Counters().rewardLastShowDay.Get() == Today())
        return Counters().rewardTodayCounter.Get() >= AubrellAdConfig::Instance().m_RewardConfig.limit_per_day;
    ResetReward();
    return false;
}

bool DecoAds::IsInterstitialMeetCap(AubrellPos)
{
    if (Counters().interstialLastShowDay.Get() == Today())
        return Counters().interstitialTodayCounter.Get() >= InterstitialLimits().limit_per_day;
    ResetInterstitial();
    return false;
}

bool DecoAds::IsIntersititailInCD(AubrellPos) const
{
    // With cd at 300 the wait is 300 * 1000 = 300000 ms: after 299999 ms it still holds, after
    // 300000 it is over. A last time of 0 lies so far back that there is no wait.
    return Time::UtcMillis() - lastOtherInterstitialTime_ < InterstitialLimits().cd * OneSecondMilli;
}

bool DecoAds::IsInterstitialLevelUnlock() const
{
    // The unlock level itself counts: with 8, a player of level 8 passes.
    return MUserInfoManager::Instance().GetLevel() >= InterstitialLimits().unlock_level;
}

void DecoAds::ResetReward()
{
    StorageOldCommonData& counters = Counters();
    // Without the new mark every later check today would zero the counters again, and the cap
    // could never be reached.
    counters.rewardLastShowDay = Today();
    counters.rewardTodayCounter = 0;
    // The counts of the separate video offers belong to the same day and restart with the total.
    counters.winVideoAdsCount = 0;
    counters.shopVideoAdsCount = 0;
    counters.beforeAddMoveVideoAdsCount = 0;
    counters.afterAddMoveVideoAdsCount = 0;
}

void DecoAds::ResetInterstitial()
{
    Counters().interstialLastShowDay = Today();
    Counters().interstitialTodayCounter = 0;
}

} // namespace lorimel
