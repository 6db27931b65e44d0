/*
 * Wraps slots of the exchange as Ad objects that report through signals. LoadAd picks the
 * placement, and Show then uses the same slot. Answers come later and hold the Ad weakly, so a
 * pending one does not keep it alive.
 */
#include "platform/adverts/AdmobNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/RunSingletons.h"

namespace lorimel::AdmobNetwork {

void Initialize(const std::string& appId)
{
    Log::Info("The simulated AdMob network serves {}", appId);
}

std::shared_ptr<Ad> Ad::NewInterstitial()
{
    return std::make_shared<Ad>(false);
}

std::shared_ptr<Ad> Ad::SharedRewardedVideo()
{
    // Made on the first call and then held here, so it outlives its callers, whose handlers all
    // share one set of signals.
    auto& shared = RunSingleton<std::shared_ptr<Ad>>::Instance();
    if (!shared)
        shared = std::make_shared<Ad>(true);
    return shared;
}

Ad::Ad(bool rewarded) : slot_{.network = "Admob", .rewarded = rewarded} {}

void Ad::LoadAd(const std::string& placementId)
{
    // Must come before the placement changes, since it unloads whatever slot_ names; the other way
    // round, the old placement would stay loaded.
    Destroy();
    slot_.placement = placementId;
    AdExchange::Load(slot_, [weak = weak_from_this()](bool filled) {
        if (const auto ad = weak.lock())
            filled ? ad->OnAdLoaded.Raise() : ad->OnAdFailedToLoad.Raise(AdExchange::kNoFill);
    });
}

void Ad::Show()
{
    // This network has no word for a failed showing: the advert just closes.
    AdExchange::Show(slot_, {.opened = Raising(&Ad::OnAdOpening),
                             .clicked = Raising(&Ad::OnAdLeavingApplication),
                             .completed = Raising(&Ad::OnAdRewarded),
                             .closed = Raising(&Ad::OnAdClosed),
                             .failed = Raising(&Ad::OnAdClosed)});
}

std::function<void()> Ad::Raising(Signal<> Ad::* event)
{
    return [weak = weak_from_this(), event] {
        // The lock keeps the Ad alive until its handlers have returned.
        if (const auto ad = weak.lock())
            ((*ad).*event).Raise();
    };
}

} // namespace lorimel::AdmobNetwork
