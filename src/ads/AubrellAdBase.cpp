/*
 * Gathers the yes-or-no rules for showing an advert and the bookkeeping after one was watched. The
 * ShouldShow methods chain virtual checks and stop at the first refusal, so a derived class
 * changes one rule without touching the order. DecoAds supplies the real checks, and its advert
 * callbacks come back here to log and to count.
 */
#include "ads/AubrellAdBase.h"

#include "ads/AubrellAdConfig.h"
#include "ads/SDK.h"
#include "ads/mediation/AdsManager.h"
#include "engine/time/DateTime.h"
#include "framework/shell/GameBase.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"

namespace lorimel {

bool AubrellAdBase::Init()
{
    if (isInit_)
        DebugUtil::LogError("AdManager already inited");
    // The exchange returns the old flag: the first call finds false and returns true, a second
    // finds true and returns false.
    return !std::exchange(isInit_, true);
}

bool AubrellAdBase::ShouldShowRV(AubrellPos pos)
{
    // The cap is asked last because in DecoAds that check may reset the stored counters.
    return !isRewardedVideoBanned && IsRewardVideoReady(pos) && !IsRewardedVideoMeetCap(pos);
}

bool AubrellAdBase::ShouldShowInterstitial(const AubrellPosData& data)
{
    const auto player = StorageManager::Instance().GetStorage<StorageCommon>();
    // The limit itself still allows adverts: with 298, a player at 298 cents passes and one at 299
    // is refused.
    if (player && player->revenueUSDCents.Get() > kPayingPlayerCents)
        return false;

    const AubrellPos pos = data.m_Pos;
    const auto leastAbsence =
        static_cast<float>(AubrellAdConfig::Instance().m_InterstitialConfig.background_time_length);
    // Without the parameter the absence counts as 0 and is refused under any positive limit. With
    // a limit of 60, 59.5 is refused and 60 passes.
    if (pos == AubrellPos::GameResumeFromBackground && data.ParamOr(AubrellPosData::param_data1, 0.0f) < leastAbsence)
        return false;

    // The level check returns false in the base class, so interstitials stay off until a derived
    // class overrides it.
    return !IsIntersititailInCD(pos) && !isInterstitialBanned && IsInterstitialLevelUnlock() &&
           !IsInterstitialMeetCap(pos) && IsInterstitialReady(pos);
}

int AubrellAdBase::GetInterstitialBufferCount() const
{
    // Goes straight to the mediation manager, so SDK::Initialize must have set m_AdsManager before
    // this is called.
    return SDK::GetInstance().m_AdsManager->InterstitialBufferCount();
}

int AubrellAdBase::GetRewardBufferCount() const
{
    return SDK::GetInstance().m_AdsManager->RewardBufferCount();
}

void AubrellAdBase::RefreshRewardTimeFlag(AubrellPos)
{
    auto& counters = GameBase::mStorageDeco().commonData;
    // The date is written along with the count, because the cap check in DecoAds uses the count
    // only while the mark equals today.
    counters.rewardLastShowDay = Today();
    counters.rewardTodayCounter += 1;
}

void AubrellAdBase::RewardedVideoCallBack(AubrellPos pos, std::int64_t, const std::string&)
{
    DebugUtil::Log("The video at {} was watched", static_cast<int>(pos));
    RefreshRewardTimeFlag(pos);
}

void AubrellAdBase::EmptyInCallBack(AubrellPos pos)
{
    DebugUtil::Log("The interstitial at {} has finished", static_cast<int>(pos));
}

std::string AubrellAdBase::Today()
{
    // Holds no time of day, so two calls on the same day give equal text, which is how the daily
    // marks are compared.
    return DateTime::Now().Format("yyyyMMdd");
}

} // namespace lorimel
