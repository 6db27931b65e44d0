/*
 * Carries each advert kind's loads and showings to the simulated exchange and turns the exchange's
 * callbacks into signals. Both kinds live in one run-wide object, so a listener subscribed through
 * RewardedVideo or Interstitial hears what any later Load or Show raises there.
 */
#include "platform/adverts/IronSourceNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/RunSingletons.h"
#include "platform/adverts/AdExchange.h"

#include <fmt/ranges.h>

namespace lorimel::IronSourceNetwork {
namespace {

constexpr char kNetwork[] = "IronSource";

struct Kinds {
    AdKind rewardedVideo{true};
    AdKind interstitial{false};
};

} // namespace

void AdKind::Load(const std::string& instanceId)
{
    // The answer holds a bare `this`, so the kind must outlive the load.
    AdExchange::Load({kNetwork, instanceId, rewarded_}, [this, instanceId](bool filled) {
        (filled ? onLoaded : onLoadFailed).Raise(fmt::format("[\"{}\"]", instanceId));
    });
}

bool AdKind::IsReady(const std::string& instanceId) const
{
    return AdExchange::IsLoaded({kNetwork, instanceId, rewarded_});
}

void AdKind::Show(const std::string& instanceId)
{
    // Captures the signal by reference, so listeners that subscribe after Show are still reached,
    // and the kind must outlive the showing.
    const auto raising = [](const Signal<>& event) { return [&event] { event.Raise(); }; };
    AdExchange::Show({kNetwork, instanceId, rewarded_}, {.opened = raising(onOpened),
                                                         .clicked = raising(onClicked),
                                                         .completed = raising(onRewarded),
                                                         .closed = raising(onClosed),
                                                         .failed = raising(onShowFailed)});
}

void InitDemandOnly(const std::string& appKey, const std::vector<std::string>& adKinds)
{
    Log::Info("The simulated ironSource network serves {}", fmt::join(adKinds, " and "));
}

AdKind& RewardedVideo()
{
    return RunSingleton<Kinds>::Instance().rewardedVideo;
}

AdKind& Interstitial()
{
    return RunSingleton<Kinds>::Instance().interstitial;
}

} // namespace lorimel::IronSourceNetwork
