/*
 * Passes one slot's loads and showings to the exchange and brings the outcomes back through
 * callbacks, which the Ad owns and pending answers reference weakly.
 */
#include "platform/adverts/AudienceNetwork.h"

namespace lorimel::AudienceNetwork {

Ad::Ad(std::string placementId, bool rewarded, Callbacks callbacks)
    : slot_{"AudienceNetWork", std::move(placementId), rewarded},
      callbacks_{std::make_shared<Callbacks>(std::move(callbacks))}
{
}

void Ad::LoadAd()
{
    AdExchange::Load(slot_, [weak = std::weak_ptr{callbacks_}](bool filled) {
        if (const auto callbacks = weak.lock())
            filled ? callbacks->didLoad() : callbacks->didFailWithError(AdExchange::kNoFill);
    });
}

void Ad::Show()
{
    // Without a reward, `complete` is not passed on and may be left empty. The other callbacks are
    // called unchecked, so they must be set.
    AdExchange::Show(slot_, {.opened = Calling(&Callbacks::willLogImpression),
                             .clicked = Calling(&Callbacks::didClick),
                             .completed = slot_.rewarded ? Calling(&Callbacks::complete) : nullptr,
                             .closed = Calling(&Callbacks::didClose),
                             .failed = Calling(&Callbacks::didClose)});
}

void Ad::Dispose()
{
    AdExchange::Unload(slot_);
    // Answers still waiting find their weak pointer expired from here on, and call nothing.
    callbacks_.reset();
}

std::function<void()> Ad::Calling(std::function<void()> Callbacks::* callback) const
{
    return [weak = std::weak_ptr{callbacks_}, callback] {
        if (const auto callbacks = weak.lock())
            ((*callbacks).*callback)();
    };
}

} // namespace lorimel::AudienceNetwork
