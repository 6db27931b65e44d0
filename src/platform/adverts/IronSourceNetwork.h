/// What the ironSource provider needs of its network's demand-only mode, on the simulated exchange.
#pragma once

#include "engine/core/Signal.h"
#include "engine/object/Component.h"

#include <string>
#include <vector>

namespace lorimel::IronSourceNetwork {

/// One kind of advert, loaded and shown by instance id. Events give the id as `["id"]`.
class AdKind {
public:
    explicit AdKind(bool rewarded) : rewarded_(rewarded) {}

    void Load(const std::string& instanceId);
    bool IsReady(const std::string& instanceId) const;
    void Show(const std::string& instanceId);

    Signal<const std::string&> onLoaded;
    Signal<const std::string&> onLoadFailed;
    Signal<> onOpened;
    Signal<> onClicked;
    Signal<> onRewarded;
    Signal<> onClosed;
    Signal<> onShowFailed;

private:
    bool rewarded_;
};

/// The network's own component, on the object through which its events reach the game. The game keeps one for the
/// whole run.
class IronSourceEvents final : public Component {};

void InitDemandOnly(const std::string& appKey, const std::vector<std::string>& adKinds);
AdKind& RewardedVideo();
AdKind& Interstitial();

} // namespace lorimel::IronSourceNetwork
