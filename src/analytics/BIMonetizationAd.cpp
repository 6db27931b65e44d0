#include "analytics/BIMonetizationAd.h"

namespace lorimel {

void BIMonetizationAd::LogVideoShowSuccess(Placement)
{
    // TODO(BIMonetizationAd): commit.
}

void BIMonetizationAd::LogVideoShowFail(Placement, Reason)
{
    // TODO(BIMonetizationAd): commit.
}

void BIMonetizationAd::LogVideoRewardSuccess(Placement, int, bi::Item)
{
    // TODO(BIMonetizationAd): commit.
}

void BIMonetizationAd::LogIntersitialSuccess(Placement)
{
    // TODO(BIMonetizationAd): commit.
}

void BIMonetizationAd::LogIntersitialFail(Placement, Reason)
{
    // TODO(BIMonetizationAd): commit.
}

} // namespace lorimel
