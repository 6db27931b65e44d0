// The stored payments, and finishing those that were cut off.
#include "shop/purchase/IAPManager.h"

#include "analytics/BIManager.h"
#include "engine/core/Json.h"
#include "engine/preferences/Preferences.h"
#include "protocol/payment.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/Utils.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {
namespace {

// Keyed by payment id, with the product id as the value. The map lives in the save, beside the
// player's goods, while the payments themselves are kept in the preferences.
auto& DeliveredPayments()
{
    return StorageManager::Instance().GetStorage<StorageCommon>()->deliveredPayments;
}

} // namespace

// What was stored is laid over the map entry by entry. An exception while reading or parsing is
// reported and ends the load without reaching the caller.
void IAPManager::LoadUnfulfilledPayments()
{
    if (!Preferences::HasKey(UNFULFILLED_PAYMENTS_KEY))
        return;
    try {
        const std::string text = Utils::ReadFromLocal(UNFULFILLED_PAYMENTS_KEY);
        if (text.empty())
            return;
        for (const auto& [productId, payment] : ParsePayments(text))
            unfulfilledPayments_[productId] = payment;
    } catch (const std::exception& error) {
        BIManager::Instance().SendException(error);
    }
}

// The whole map is written each time, so an erased entry leaves the stored text as well.
void IAPManager::SaveUnfulfilledPayments() const
{
    Utils::SaveToLocal(UNFULFILLED_PAYMENTS_KEY, PaymentsToText(unfulfilledPayments_));
    Preferences::Save();
}

// The id is read first, since the delivered mark can't be found without it once the entry is
// erased. The entry leaves the disk before the mark is removed: cut off in between, a useless mark
// remains, whereas the other order could leave a verified payment without its mark, which would be
// delivered again.
void IAPManager::Forget(const std::string& productId)
{
    const std::string paymentId = GetPaymentId(productId).value_or("");
    unfulfilledPayments_.erase(productId);
    SaveUnfulfilledPayments();
    DeliveredPayments().Remove(paymentId);
}

bool IAPManager::IsProductAlreadyOwned(const std::string& productId) const
{
    // A receipt is the sign of a charge, so a record without one is not owned. A verified payment
    // counts only until its mark is set: VERIFIED without a mark gives true, VERIFIED with one
    // gives false.
    const Checked<const UnfulfilledPayment> payment = unfulfilledPayments_.Find(productId);
    if (!payment || payment->Receipt.empty())
        return false;
    return payment->AwaitsVerdict() || (payment->Status == PaymentStatus::VERIFIED && !IsDelivered(productId));
}

std::optional<std::string> IAPManager::GetPaymentId(const std::string& productId) const
{
    const Checked<const UnfulfilledPayment> payment = unfulfilledPayments_.Find(productId);
    // A record whose id is still empty gives an empty string, which is not the same as no record.
    return payment ? std::optional{payment->PaymentId} : std::nullopt;
}

void IAPManager::SetUnfulfilledPaymentId(const std::string& productId, const std::string& paymentId)
{
    if (AdoptPaymentId(productId, paymentId))
        SaveUnfulfilledPayments();
}

bool IAPManager::AdoptPaymentId(const std::string& productId, const std::string& paymentId)
{
    if (productId.empty() || paymentId.empty()) {
        DebugUtil::Log("SetUnfulfilledPaymentId needs a product and a payment");
        return false;
    }
    // A verified payment keeps its id: the save knows it by that, and under another it would be delivered again.
    const Checked<UnfulfilledPayment> payment = unfulfilledPayments_.Find(productId);
    // An id that is already known gives false too, so a list that brings nothing new causes no
    // write.
    if (!payment || payment->PaymentId == paymentId || payment->Status == PaymentStatus::VERIFIED)
        return false;
    payment->PaymentId = paymentId;
    return true;
}

bool IAPManager::IsDelivered(const std::string& productId) const
{
    const std::optional<std::string> paymentId = GetPaymentId(productId);
    // The mark must name this product as well as this payment id.
    return paymentId && DeliveredPayments().GetOr(*paymentId, "") == productId;
}

// Call this after crediting, so that one write carries both the goods and the mark. Only a
// verified payment gets a mark, but the save is written in either case.
void IAPManager::MarkDelivered(const std::string& productId)
{
    const Checked<UnfulfilledPayment> payment = unfulfilledPayments_.Find(productId);
    if (payment && payment->Status == PaymentStatus::VERIFIED)
        DeliveredPayments().Set(payment->PaymentId, productId);
    StorageManager::Instance().SaveToLocal();
}

void IAPManager::VerifyUnfulfilledPayment(PurchaseCallback callback, const std::string& productId)
{
    // It refers to the parameters, so it can be used only until the callback is moved into its
    // member below. For an empty id the refusal carries that empty id.
    const auto refuse = [&](StoreFailureReason reason) {
        if (callback)
            callback(false, productId, std::nullopt, reason);
    };
    if (GetAllProductInfo().empty() || unfulfilledPayments_.empty())
        return refuse(StoreFailureReason::SignatureInvalid);
    const auto found = std::ranges::find_if(unfulfilledPayments_, [&](const auto& entry) {
        return (productId.empty() || entry.first == productId) && IsProductAlreadyOwned(entry.first);
    });
    if (found == unfulfilledPayments_.end())
        return refuse(StoreFailureReason::Unknown);
    if (isPurchaseInProgress_)
        return refuse(StoreFailureReason::ExistingPurchasePending);

    // There is one callback slot and one flag for all purchases, hence the busy test above. Both
    // are set before the verdict is asked for, because the verdict relies on them.
    callback_ = std::move(callback);
    isPurchaseInProgress_ = true;
    // A copy, so that the transaction id and receipt stay as they are if the record changes during
    // the verification.
    const UnfulfilledPayment payment = found->second;
    const auto conclude = [this, id = found->first](bool verified) { QueueVerdict(id, verified, "lose_lock_1"); };
    // A verdict that is already stored is not asked for again; both routes end in the same
    // QueueVerdict.
    if (payment.Status == PaymentStatus::VERIFIED)
        conclude(true);
    else
        VerifyPayment(found->first, payment.TransactionId, payment.Receipt, conclude);
}

void IAPManager::RequestUnfulfilledPayments(std::function<void(bool)> done)
{
    const auto onReply = [this, done](const proto::SListUnfulfilledPayments& reply) {
        // Written once for the list, however many of its payments name one product.
        bool adopted = false;
        // AdoptPaid goes first, because AdoptPaymentId needs an existing record. A paid payment
        // unknown here becomes a new record; one that has a receipt and awaits its verdict takes
        // only the id.
        for (const proto::Payment& payment : reply.payments())
            adopted |= AdoptPaid(payment) || AdoptPaymentId(payment.product_id(), payment.payment_id());
        if (adopted)
            SaveUnfulfilledPayments();
        // Called after the save, so whatever the caller does next starts from records that are on
        // disk.
        done(true);
    };
    const auto onError = [done](ErrorCode, const std::string& message, const proto::SListUnfulfilledPayments*) {
        DebugUtil::LogError("The unfulfilled payments could not be listed: {}", message);
        done(false);
    };
    APIManager::Instance().Send(proto::CListUnfulfilledPayments{}, onReply, onError);
}

void IAPManager::RequestUnfulfilledPaymentsAndTryVerify(PurchaseCallback callback, const std::string& productId)
{
    RequestUnfulfilledPayments([=, this](bool answered) {
        if (answered)
            VerifyUnfulfilledPayment(callback, productId);
    });
}

bool IAPManager::AdoptPaid(const proto::Payment& payment)
{
    // A purchase under way has its own record, which the next step reads.
    if (isPurchaseInProgress_ || payment.status() != proto::Payment::VERIFIED || payment.product_id().empty() ||
        payment.payment_id().empty() || payment.transaction_id().empty())
        return false;
    // A record with a receipt knows the charge itself; one without knows of nothing charged.
    const Checked<UnfulfilledPayment> known = unfulfilledPayments_.Find(payment.product_id());
    if (known && !known->Receipt.empty())
        return false;
    // The text must not be empty: IsProductAlreadyOwned and RecoverAll take a payment without a
    // receipt for one that was not charged.
    const std::string receipt =
        ToText(Json{{"Store", "Server"}, {"TransactionID", payment.transaction_id()}, {"Payload", "{}"}});
    // This replaces a record without a receipt. Being VERIFIED, it goes to delivery without
    // another question to the server, and if the save already holds a mark for this id and
    // product, recovery closes it without crediting.
    unfulfilledPayments_[payment.product_id()] = {.PaymentId = payment.payment_id(),
                                                  .ProductId = payment.product_id(),
                                                  .TransactionId = payment.transaction_id(),
                                                  .Status = PaymentStatus::VERIFIED,
                                                  .Receipt = receipt};
    return true;
}

void IAPManager::RecoverAll(PurchaseCallback callback)
{
    recoveryCallback_ = std::move(callback);
    // The server's list comes first: what it holds as paid is delivered also where this device lost its record, as
    // with a damaged ledger or preferences. Without the list, what was kept here can still be delivered.
    RequestUnfulfilledPayments([this](bool) {
        // Ids are collected rather than iterators, since entries are erased while recovery goes
        // on. Delivered and refused payments are taken too; RecoverNext tells them apart.
        std::deque<std::string> charged;
        for (const auto& [productId, payment] : unfulfilledPayments_) {
            if (!payment.Receipt.empty())
                charged.push_back(productId);
        }
        productsToRecover_ = std::move(charged);
    });
}

// Starts at most one payment per call and waits while a purchase runs. The id is taken off the
// queue first, so a payment that fails is not tried again in this round. One that is charged but
// no longer owed, such as a verified payment with its mark, is only closed.
void IAPManager::RecoverNext()
{
    if (isPurchaseInProgress_ || productsToRecover_.empty())
        return;
    const std::string productId = std::move(productsToRecover_.front());
    productsToRecover_.pop_front();
    if (IsProductAlreadyOwned(productId))
        VerifyUnfulfilledPayment(recoveryCallback_, productId);
    else
        FulfillPayment(productId);
}

} // namespace lorimel
