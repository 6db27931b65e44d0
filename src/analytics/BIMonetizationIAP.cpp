/*
 * Reports the click, success or failure of a purchase, and translates the game's goods into the
 * items that analytics knows. Each Log method describes its event as a Purchase, and the local
 * Commit copies that into one record for BIBase::Commit. Nothing is remembered between the calls,
 * so each must be given the product and placement again.
 */
#include "analytics/BIMonetizationIAP.h"

#include "analytics/BIBase.h"
#include "gamedata/inventory/GoodId.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

using Type = bi::MonetizationIAPEventType;

// Gathers what the three events have in common. The click and failure calls fill it by position,
// so moving a field would change what they report.
struct Purchase {
    Type type;
    BIMonetizationIAP::Placement placement;
    std::string productId;
    std::string transactionId;
    // This and the two defaults below go out when an event has no such value: a click reports the
    // base reason and 0 coins.
    BIMonetizationIAP::Reason reason = BIMonetizationIAP::Reason::MonetizationEventReasonIapBase;
    bi::Item rewardType = bi::Item::Coin;
    int rewardCount = 0;
};

void Commit(const Purchase& purchase)
{
    DebugUtil::Log("BIMonetizationIAP==========={} placement:{}", DisplayName(purchase.type),
                   DisplayName(purchase.placement));
    proto::BiEventLorimel event;
    proto::BiEventLorimel::MonetizationIAPEvent& info = *event.mutable_monetization_iap_event();
    info.set_monetization_event_type(ToWire(purchase.type));
    info.set_placement(ToWire(purchase.placement));
    info.set_product_id(purchase.productId);
    info.set_transction_id(purchase.transactionId);
    info.set_reason(ToWire(purchase.reason));
    info.set_reward_item_type(ToWire(purchase.rewardType));
    info.set_reward_amount(purchase.rewardCount);
    BIBase::Commit(event);
}

} // namespace

void BIMonetizationIAP::LogClickEvent(const std::string& productId, Placement placement)
{
    // No transaction id is passed at the click, so that field goes out empty.
    Commit({Type::MonetizationEventIapPurchaseClick, placement, productId});
}

void BIMonetizationIAP::LogSuccessEvent(const std::string& productId, const std::string& transactionId,
                                        Placement placement, int rewardCount, bi::Item itemType)
{
    // Named fields let this call skip `reason`, which keeps its default. They must stay in the
    // order of declaration, or the code does not compile.
    Commit({.type = Type::MonetizationEventIapPurchaseSuccess,
            .placement = placement,
            .productId = productId,
            .transactionId = transactionId,
            .rewardType = itemType,
            .rewardCount = rewardCount});
}

void BIMonetizationIAP::LogFailEvent(const std::string& productId, const std::string& transactionId,
                                     Placement placement, Reason reason)
{
    // Stops at the reason, so a failed purchase reports a reward amount of 0.
    Commit({Type::MonetizationEventIapPurchaseNotSuccess, placement, productId, transactionId, reason});
}

// Cannot be reversed: Bomb and every kind of goods without a case both give BoostBomb. New goods
// need a case of their own to be told apart in the reports.
bi::Item BIMonetizationIAP::ConvertGoodToItem(GoodId goodId)
{
    switch (goodId) {
    case GoodId::Coin:
        return bi::Item::Coin;
    case GoodId::Star:
        return bi::Item::Star;
    case GoodId::Energy:
        return bi::Item::Energy;
    case GoodId::InfiniteEnergy:
        return bi::Item::EnergyInfinite;
    case GoodId::Rocket:
        return bi::Item::BoostRocket;
    case GoodId::Bomb:
        return bi::Item::BoostBomb;
    case GoodId::Disco:
        return bi::Item::BootsDisco;
    case GoodId::Hammer:
        return bi::Item::BoostHammer;
    case GoodId::Rake:
        return bi::Item::BoostRake;
    case GoodId::Trolley:
        return bi::Item::BoostTrolley;
    case GoodId::TNT:
        return bi::Item::BoostTnt;
    case GoodId::PlayOn:
        return bi::Item::BoostMove5;
    case GoodId::event_blueprint:
        return bi::Item::EventBlueprint;
    case GoodId::event_piggy_bank_coin:
        return bi::Item::EventPiggyBankCoin;
    default:
        // What the server has always been told for goods that it does not know.
        return bi::Item::BoostBomb;
    }
}

} // namespace lorimel
