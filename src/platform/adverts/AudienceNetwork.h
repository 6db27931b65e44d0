/// What the Audience Network provider needs of its network, on the simulated exchange.
#pragma once

#include "platform/adverts/AdExchange.h"

#include <memory>

namespace lorimel::AudienceNetwork {

/// Good for one load and one showing. Once disposed it makes no more calls.
class Ad {
public:
    struct Callbacks {
        std::function<void()> didLoad;
        std::function<void(const std::string& error)> didFailWithError;
        std::function<void()> willLogImpression;
        std::function<void()> didClick;
        std::function<void()> complete;
        std::function<void()> didClose;
    };

    Ad(std::string placementId, bool rewarded, Callbacks callbacks);

    const std::string& PlacementId() const { return slot_.placement; }
    void LoadAd();
    bool IsValid() const { return callbacks_ && AdExchange::IsLoaded(slot_); }
    void Show();
    void Dispose();

private:
    std::function<void()> Calling(std::function<void()> Callbacks::* callback) const;

    AdExchange::Slot slot_;
    std::shared_ptr<const Callbacks> callbacks_;
};

} // namespace lorimel::AudienceNetwork
