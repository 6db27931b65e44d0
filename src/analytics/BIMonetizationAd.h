/// Reports what became of an advert.
#pragma once

#include "protocol/Enums.h"

namespace lorimel {

// Every call sends a record of its own, and nothing links a reward to the display reported before
// it.
class BIMonetizationAd {
public:
    using Placement = bi::MonetizationAdEventPlacement;
    using Reason = bi::MonetizationAdEventReason;

    static void LogVideoShowSuccess(Placement placement);
    // Only the two failure calls take a reason.
    static void LogVideoShowFail(Placement placement, Reason reason);
    static void LogVideoRewardSuccess(Placement placement, int rewardCount, bi::Item rewardType);
    static void LogIntersitialSuccess(Placement placement);
    static void LogIntersitialFail(Placement placement, Reason reason);
};

} // namespace lorimel
