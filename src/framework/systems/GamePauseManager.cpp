#include "framework/systems/GamePauseManager.h"

#include "analytics/BIMonetizationAd.h"
#include "engine/time/Time.h"
#include "framework/util/Attempt.h"
#include "gamedata/family/AubrellCommon.h"
#include "sdk/core/DebugUtil.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

void OfferInterstitial(float pauseSeconds)
{
    const AubrellPosData pos{AubrellPos::GameResumeFromBackground, {pauseSeconds}};
    AubrellAdBase& ads = *AubrellCommon::Instance().m_Ads;
    if (!ads.ShouldShowInterstitial(pos))
        return;
    // Counted when the game decides on one, whatever the advert then does.
    BIMonetizationAd::LogIntersitialSuccess(BIMonetizationAd::Placement::Interstitial4);
    ads.TryShowInterstitial(pos, [](bool, const std::string&) {});
}

} // namespace

void GamePauseManager::AddCallback(std::function<void()> callback)
{
    if (callback)
        pauseCallbacks_.push_back(std::move(callback));
}

void GamePauseManager::OnApplicationPause(bool pause)
{
    DebugUtil::Log("OnApplicationPause, pause = {}", pause);
    if (!pause) {
        Resume();
        return;
    }
    PopWindowBuilder::Instance().CheckVideoFailed();
    pauseTime_ = static_cast<float>(Time::RealNow());
}

void GamePauseManager::Resume()
{
    const float pauseSeconds = static_cast<float>(Time::RealNow()) - pauseTime_;
    Log::Info("pause time : {},  pause reason = {}", pauseSeconds, pauseReason_);
    for (const auto& callback : std::exchange(pauseCallbacks_, {}))
        callback();

    // Cleared before the offer: the advert registers a reason of its own, which must last until it has closed.
    if (const std::uint8_t reason = std::exchange(pauseReason_, 0))
        DebugUtil::Log("不显示插屏:{}", reason);
    else
        Attempt([=] { OfferInterstitial(pauseSeconds); }, "后台回前台弹广告报错");
}

} // namespace lorimel
