/// What the AdMob provider needs of its network, on the simulated exchange.
#pragma once

#include "engine/core/Signal.h"
#include "platform/adverts/AdExchange.h"

#include <memory>

namespace lorimel::AdmobNetwork {

void Initialize(const std::string& appId);

/// Holds one advert at a time. Always owned through a shared_ptr; one that has gone hears nothing more.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    static std::shared_ptr<Ad> NewInterstitial();

    /// The network has a single rewarded video, whatever the placement.
    static std::shared_ptr<Ad> SharedRewardedVideo();

    explicit Ad(bool rewarded);

    void LoadAd(const std::string& placementId);
    bool IsLoaded() const { return AdExchange::IsLoaded(slot_); }
    void Show();
    void Destroy() { AdExchange::Unload(slot_); }

    Signal<> OnAdLoaded;
    Signal<const std::string&> OnAdFailedToLoad;
    Signal<> OnAdOpening;
    Signal<> OnAdRewarded;
    Signal<> OnAdClosed;
    Signal<> OnAdLeavingApplication;

private:
    std::function<void()> Raising(Signal<> Ad::* event);

    AdExchange::Slot slot_;
};

} // namespace lorimel::AdmobNetwork
