/*
 * Reports the display, failure and reward of adverts. Each public method picks an event type and
 * passes it to the local Commit, which fills one record and hands it to BIBase::Commit. No state
 * is kept between calls.
 */
#include "analytics/BIMonetizationAd.h"

#include "analytics/BIBase.h"
#include "protocol/lorimel/lorimel_bi.pb.h"

namespace lorimel {

namespace {

using Type = bi::MonetizationAdEventType;

// Sent with successes and rewards, so that the reason field is set in every record.
constexpr auto kNoReason = BIMonetizationAd::Reason::MonetizationEventReasonAdBase;

// The defaults stand in for what an event does not have. A display is therefore reported with item
// Coin and amount 0, and the amount, not the item, shows that nothing was granted.
void Commit(Type type, BIMonetizationAd::Placement placement, BIMonetizationAd::Reason reason = kNoReason,
            bi::Item rewardType = bi::Item::Coin, int rewardCount = 0)
{
    proto::BiEventLorimel event;
    proto::BiEventLorimel::MonetizationAdEvent& info = *event.mutable_monetization_ad_event();
    info.set_monetization_event_type(ToWire(type));
    info.set_placement(ToWire(placement));
    info.set_reason(ToWire(reason));
    info.set_reward_item_type(ToWire(rewardType));
    info.set_reward_amount(rewardCount);
    BIBase::Commit(event);
}

} // namespace

void BIMonetizationAd::LogVideoShowSuccess(Placement placement)
{
    Commit(Type::MonetizationEventRewardVideoDisplay, placement);
}

void BIMonetizationAd::LogVideoShowFail(Placement placement, Reason reason)
{
    Commit(Type::MonetizationEventRewardVideoNotDisplay, placement, reason);
}

void BIMonetizationAd::LogVideoRewardSuccess(Placement placement, int rewardCount, bi::Item rewardType)
{
    Commit(Type::MonetizationEventRewardVideoDidReward, placement, kNoReason, rewardType, rewardCount);
}

void BIMonetizationAd::LogIntersitialSuccess(Placement placement)
{
    Commit(Type::MonetizationEventInterstitialAdDisplay, placement);
}

void BIMonetizationAd::LogIntersitialFail(Placement placement, Reason reason)
{
    Commit(Type::MonetizationEventInterstitialAdNotDisplay, placement, reason);
}

} // namespace lorimel
