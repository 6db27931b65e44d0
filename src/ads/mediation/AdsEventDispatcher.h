/*
 * Turns provider reports into signals, so that networks need not know who listens. The Process
 * methods pass their arguments on unchanged and keep nothing. AdsManager subscribes to the signals
 * and holds the list of loaded adverts itself.
 */
#pragma once

#include "ads/SDKError.h"
#include "ads/plugins/AdsUnitDefine.h"
#include "engine/core/Signal.h"

#include <optional>

namespace lorimel {

/// Where the advert providers report to the mediation, on the main thread.
class AdsEventDispatcher {
public:
    /// Empty for success.
    using Outcome = std::optional<SDKError>;

    // AdsManager also accepts kErrorSuccess and kErrorDelayed as loaded, and drops a null unit.
    void ProcessAdsLoaded(const AdRecord& unit, const Outcome& error = {}) const { onAdsLoadFinish.Raise(unit, error); }
    void ProcessAdsImpression(const AdRecord& unit) const { onAdsImpression.Raise(unit); }
    void ProcessAdsClick(const AdRecord& unit) const { onAdsClick.Raise(unit); }

    /// The reward has been earned.
    void ProcessAdsWatched(const AdRecord& unit) const { onAdsWatched.Raise(unit); }

    void ProcessAdsPlayFinished(const AdRecord& unit, const Outcome& error = {}) const
    {
        onAdsPlayFinish.Raise(unit, error);
    }

    void ProcessAdsAvailabilityChanged(const AdRecord& unit, bool newState) const
    {
        onAdsAvailabilityChanged.Raise(unit, newState);
    }

    Signal<const AdRecord&, const Outcome&> onAdsLoadFinish;
    // AdsManager only logs this one; its list of ready adverts does not change.
    Signal<const AdRecord&, bool> onAdsAvailabilityChanged;
    Signal<const AdRecord&> onAdsImpression;
    Signal<const AdRecord&> onAdsWatched;
    Signal<const AdRecord&, const Outcome&> onAdsPlayFinish;
    Signal<const AdRecord&> onAdsClick;
};

} // namespace lorimel
