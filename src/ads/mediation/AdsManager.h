#pragma once

#include "ads/mediation/IAdsProvider.h"
#include "engine/core/OrderedMap.h"

#include <deque>

namespace lorimel {

/// The order of a list of loaded adverts: the highest floor first, and of equal floors the greater weight.
class AdDispatcher {
public:
    static void SortAdUnits(std::vector<AdRecord>& units);

    /// The best of them, or nothing.
    static AdRecord PickAdsUnitDefine(std::vector<AdRecord>& units, bool removeOriginAdsUnit);
};

/// The mediation: of all that the networks have loaded, it plays the advert that pays best.
///
/// Whether one may be shown at all is for the game's rules to say. What reaches the game is queued, and runs in the
/// mediation's own turn of the frame rather than inside a network's call.
class AdsManager {
public:
    using Action = std::function<void()>;

    static AdsManager& Instance();
    AdsManager();

    /// A low-power device gets only the two lightest networks.
    void Initialize(bool isLowPowerDevice);

    /// Stops listening to the providers.
    void Clear() { subscriptions_.clear(); }

    bool IsInterstitialReady() const;
    bool IsRewardReady() const;
    int InterstitialBufferCount() const { return static_cast<int>(ready_.interstitial.size()); }
    int RewardBufferCount() const { return static_cast<int>(ready_.rewarded.size()); }

    /// The callback runs when the advert has ended, however it went; never when there is none to play.
    void PlayInterstitial(Action callback);

    /// The callback runs only when the video was watched to its reward.
    void PlayReward(Action callback);

    /// A line for each loaded advert, best first: network, floor and weight.
    std::string InterstitialStatus() const { return StatusOf(ready_.interstitial); }
    std::string RewardVideoStatus() const { return StatusOf(ready_.rewarded); }

private:
    using Outcome = AdsEventDispatcher::Outcome;
    enum class Stage { Fill, PlayStart, PlayFinish };

    static std::string StatusOf(const std::vector<AdRecord>& units);

    void InitializeAllPlugins(bool isLowPowerDevice);
    void InitListeners();
    void LoadAllAds();
    void Play(AD_Type type, Action callback);

    void OnAdsLoadFinish(const AdRecord& unit, const Outcome& error);
    void OnAdsWatched(const AdRecord& unit);
    void OnAdsPlayFinish(const AdRecord& unit, const Outcome& error);
    void UseUp(const AdRecord& unit);

    void SendAdEvent(const AdRecord& unit, Stage stage);
    void Drain();

    OrderedMap<std::string, std::unique_ptr<IAdsProvider>> plugins_;
    PerAdType<std::vector<AdRecord>> ready_;
    PerAdType<Action> playCallbacks_;
    std::deque<Action> callbackActionQueue_;
    std::vector<Subscription> subscriptions_;
};

} // namespace lorimel
