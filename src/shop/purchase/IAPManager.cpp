// Starting the store, and the steps of a purchase. The stored payments are in IAPManagerPayments.cpp.
#include "shop/purchase/IAPManager.h"

#include "ads/SDK.h"
#include "analytics/BIManager.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/http/Reachability.h"
#include "framework/util/Attempt.h"
#include "protocol/bi.pb.h"
#include "protocol/payment.pb.h"
#include "sdk/core/TimerManager.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/online/api/APIManager.h"
#include "shop/purchase/IAPUtils.h"
#include "shop/purchase/ShopCatalogue.h"

namespace lorimel {
namespace {

using bi::IapStep;

constexpr float kRetrySeconds = 5;
// The longest wait for the queue's lock, both for those who add an action and for Update, which
// runs them.
constexpr std::chrono::milliseconds kLockTimeout{200};

ProductDefinition DefinitionOf(const std::string& productId)
{
    const Checked<const TableShop> row = ShopCatalogue::Find(productId);
    // A product without a row uses its id as its name too and gets no price. A price that is no
    // number counts as 0.
    if (!row)
        return {productId, productId};
    return {productId, row->name, ParseNumber<double>(row->price).value_or(0)};
}

/// The server will never accept this receipt; after any other error it is worth sending again.
bool IsRefusal(ErrorCode code)
{
    return code == ErrorCode::PaymentNotExistsError || code == ErrorCode::PaymentAlreadyFulfilledError ||
           code == ErrorCode::PaymentVerifyError;
}

} // namespace

IAPManager::IAPManager()
{
    TimerManager::Instance().AddDelegate([this](float) { Update(); });
    TimerManager::Instance().StartRoutine(TryInit());
}

void IAPManager::SendStep(IapStep step, const std::string& productId, const std::string& data,
                          const std::string& paymentId)
{
    proto::BiEventCommon::IapDetail detail;
    detail.set_iap_step(ToWire(step));
    detail.set_product_id(productId);
    detail.set_payment_id(paymentId);
    detail.set_data(data);
    BIManager::Instance().SendCommonEvent(detail);
}

Routine IAPManager::TryInit()
{
    while (!IsInitialized()) {
        // Waits before the first attempt as well, which gives the owner time to call Init with the
        // product ids.
        co_yield Seconds{kRetrySeconds};
        // Passes a copy of the list, so Init can move it back into the same member. Offline, or
        // while a start is under way, this round is skipped.
        if (Reachability::IsReachable() && !isInitializing_)
            Attempt([this] { Init(productIds_); });
    }
}

void IAPManager::Init(std::vector<std::string> productIds)
{
    if (IsInitialized())
        return;
    productIds_ = std::move(productIds);
    isInitializing_ = true;
    // Has to precede InitStorePurchase, which merges the store's purchases into the stored
    // payments and saves the result.
    LoadUnfulfilledPayments();
    InitStorePurchase();
}

void IAPManager::InitStorePurchase()
{
    // Purchases the device already holds join the stored payments, so that they can be recovered
    // like the ones that were cut off.
    MergeOwnedPurchases(unfulfilledPayments_, QuorvinNativeBridge::getPurchases());
    if (!unfulfilledPayments_.empty())
        SaveUnfulfilledPayments();

    std::vector<ProductDefinition> products;
    std::ranges::transform(productIds_, std::back_inserter(products), DefinitionOf);
    if (!products.empty())
        IStore::Default().Initialize(*this, std::move(products));
}

void IAPManager::OnInitialized(IStore& store)
{
    isInitializing_ = false;
    store_ = &store;
    for (const StoreProduct& product : store.Products()) {
        if (product.metadata)
            IAPUtils::LearnCurrency(*product.metadata);
    }
}

const std::vector<StoreProduct>& IAPManager::GetAllProductInfo() const
{
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<StoreProduct> none;
    return store_ ? store_->Products() : none;
}

// A purchase runs through several callbacks. PreparePayment gets a payment id from the server and
// then starts the store's purchase; the store answers in ProcessPurchase, which has VerifyPayment
// send the receipt to the server. The verdict is queued, and Update carries it out: goods are
// delivered, the store's purchase is confirmed, and FulfillPayment closes the payment at the
// server. The stored payment is saved along the way, so that a cut-off purchase can be taken up
// again.
void IAPManager::PurchaseProduct(const std::string& productId, PurchaseCallback callback)
{
    const auto refuse = [&](StoreFailureReason reason) {
        if (callback)
            callback(false, productId, std::nullopt, reason);
    };
    SendStep(IapStep::Start, productId);
    if (!IsInitialized())
        return refuse(StoreFailureReason::PurchasingUnavailable);
    // While another purchase is under way the call is dropped and its callback is not run, so
    // callers can't count on an answer.
    if (isPurchaseInProgress_)
        return;
    const std::optional<StoreProduct> product = store_->WithID(productId);
    if (!product || !product->availableToPurchase)
        return refuse(StoreFailureReason::ProductUnavailable);

    // A new payment would replace the only proof of the one that is owed.
    if (IsProductAlreadyOwned(productId))
        return RequestUnfulfilledPaymentsAndTryVerify(std::move(callback), productId);

    // Set before the request goes out, so a second tap is turned away while the server is still
    // answering.
    isPurchaseInProgress_ = true;
    callback_ = std::move(callback);
    PreparePayment(*product);
}

void IAPManager::PreparePayment(const StoreProduct& product)
{
    const auto onError = [this, product](ErrorCode, const std::string& message, const proto::SPreparePayment*) {
        // Cleared before Report, so that the callback can start another purchase at once.
        isPurchaseInProgress_ = false;
        SendStep(IapStep::Prepare, product.id, message);
        Report(false, product.id, product);
    };
    const auto onReply = [this, onError, id = product.id](const proto::SPreparePayment& reply) {
        // Without a payment to verify against, the player would be charged for goods never delivered.
        if (!reply.has_payment() || reply.payment().payment_id().empty())
            return onError(ErrorCode::UnknownError, "no payment", &reply);
        // Saved before the store is asked for money: if the game stops in between, the payment id
        // needed to verify the purchase is still on record.
        unfulfilledPayments_[id] = {.PaymentId = reply.payment().payment_id(), .ProductId = id};
        SaveUnfulfilledPayments();
        SendStep(IapStep::Prepare, id, "success", reply.payment().payment_id());
        store_->InitiatePurchase(id);
        SendStep(IapStep::Initiate, id);
    };
    proto::CPreparePayment request;
    request.set_product_id(product.id);
    APIManager::Instance().Send(request, onReply, onError);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& product)
{
    SendStep(IapStep::Callback, product.id, product.receipt);
    if (isPurchaseInProgress_) {
        VerifyPayment(product.id, product.transactionID, product.receipt,
                      [this, id = product.id](bool verified) { QueueVerdict(id, verified, "lose_lock"); });
        // Pending keeps the purchase open at the store until it is confirmed, which for a verified
        // one happens after delivery.
        return PurchaseProcessingResult::Pending;
    }

    // The store forgets it now, so the recovery needs its receipt.
    SendStep(IapStep::Callback, product.id, "purchase_not_in_progress");
    // Creates an entry if there is none. One left by PreparePayment keeps its payment id and gains
    // the receipt; a receipt already stored is not overwritten.
    if (UnfulfilledPayment& payment = unfulfilledPayments_[product.id]; payment.Receipt.empty()) {
        payment.ProductId = product.id;
        payment.TransactionId = product.transactionID;
        payment.Receipt = product.receipt;
        SaveUnfulfilledPayments();
    }
    return PurchaseProcessingResult::Complete;
}

void IAPManager::VerifyPayment(const std::string& productId, const std::string& transactionId,
                               const std::string& receipt, std::function<void(bool)> result)
{
    const Checked<UnfulfilledPayment> payment = unfulfilledPayments_.Find(productId);
    // Without all three texts and a payment that awaits its verdict, nothing is sent or changed,
    // and the answer is false at once.
    if (productId.empty() || transactionId.empty() || receipt.empty() || !payment || !payment->AwaitsVerdict())
        return result(false);

    const auto setStatus = [this, productId](PaymentStatus status) {
        unfulfilledPayments_.at(productId).Status = status;
        SaveUnfulfilledPayments();
    };
    payment->TransactionId = transactionId;
    payment->Receipt = receipt;
    // Transaction and receipt are saved before the request, so the check can be repeated if no
    // reply comes.
    setStatus(PaymentStatus::BEFORE_VERIFIED);

    // A copy for the callbacks, which run later and must not rely on the entry still being there.
    const std::string paymentId = payment->PaymentId;
    const auto onReply = [=, this](const proto::SVerifyPayment& reply) {
        // A duplicate is only noted in the step's data; it goes on as verified like any other.
        if (reply.payment().is_duplicate())
            SendStep(IapStep::Verify, productId, "duplicate", paymentId);
        // Saved before result(true) sets off the delivery, so a cut-off after this point finds the
        // payment verified.
        setStatus(PaymentStatus::VERIFIED);
        result(true);
        SendStep(IapStep::Verify, productId, "success", paymentId);
        TrackPurchase(productId, reply.payment());
    };
    const auto onError = [=](ErrorCode code, const std::string& message, const proto::SVerifyPayment*) {
        // Only a refusal changes the status, and FulfillPayment then closes the payment. After
        // other errors it stays BEFORE_VERIFIED and is kept.
        if (IsRefusal(code))
            setStatus(PaymentStatus::VERIFYFAILED);
        SendStep(IapStep::Verify, productId, message, paymentId);
        result(false);
    };
    proto::CVerifyPayment request;
    request.set_payment_id(paymentId);
    request.set_transaction_id(transactionId);
    request.set_receipt(receipt);
    APIManager::Instance().Send(request, onReply, onError);
}

void IAPManager::TrackPurchase(const std::string& productId, const proto::Payment& payment) const
{
    const std::optional<StoreProduct> product = store_->WithID(productId);
    // The event needs price and currency, which only the store's metadata gives.
    if (!product || !product->metadata)
        return;
    const std::string info = ToText(Json{{"price", product->metadata->localizedPrice},
                                         {"currency", product->metadata->isoCurrencyCode},
                                         {"transactionId", payment.transaction_id()},
                                         {"isTest", payment.is_test()},
                                         {"productId", productId}});
    for (const Checked<IDataStatProvider>& provider :
         {SDK::GetInstance().DataProvider(), SDK::GetInstance().Firebase()}) {
        if (provider)
            provider->TrackEvent("purchase", 0, info);
    }
}

void IAPManager::QueueVerdict(const std::string& productId, bool verified, const char* lostLockData)
{
    // The verdict isn't acted on inside the server's reply but bound with its own copy of the id,
    // for Update to run.
    const auto confirm =
        verified ? &IAPManager::DoConfirmPendingPurchaseByID : &IAPManager::DoConfirmPurchaseFailedByID;
    if (!Queue(std::bind_front(confirm, this, productId)))
        SendStep(IapStep::Failure, productId, lostLockData);
}

std::optional<StoreProduct> IAPManager::ProductToConfirm(const std::string& productId) const
{
    std::optional<StoreProduct> product = store_->WithID(productId);
    // These tests only send a step. The caller goes on either way, possibly with no product.
    if (!product || !product->availableToPurchase)
        SendStep(IapStep::Failure, productId, "not_available_to_purchase");
    else if (!isPurchaseInProgress_)
        SendStep(IapStep::Failure, productId, "purchase_not_in_progress");
    return product;
}

void IAPManager::DoConfirmPendingPurchaseByID(const std::string& productId)
{
    // A purchase that nobody waits for any more is delivered as one recovered after the login is, so that its payment
    // is fulfilled now rather than at the next start.
    if (!callback_)
        callback_ = recoveryCallback_;
    // Delivery comes first. Even if it throws, the way is cleared for other purchases.
    Guard([&] { Report(true, productId, ProductToConfirm(productId)); });
    store_->ConfirmPendingPurchase(productId);
    // Has to follow the delivery, because FulfillPayment sends nothing for a verified payment
    // unless IsDelivered says yes.
    FulfillPayment(productId);
}

void IAPManager::DoConfirmPurchaseFailedByID(const std::string& productId)
{
    const std::optional<StoreProduct> product = ProductToConfirm(productId);
    // Runs before Report, so the progress flag is settled when the callback runs: still set while
    // a refused payment is being closed, otherwise cleared.
    FulfillPayment(productId);
    Report(false, productId, product);
}

void IAPManager::FulfillPayment(const std::string& productId)
{
    const Checked<UnfulfilledPayment> payment = unfulfilledPayments_.Find(productId);
    const bool refused = payment && payment->Status == PaymentStatus::VERIFYFAILED;
    // The flag now guards the closing request. If the payment is neither refused nor delivered
    // there is nothing to close, and new purchases are let in.
    isPurchaseInProgress_ = refused || IsDelivered(productId);
    if (!isPurchaseInProgress_)
        return;

    const auto finish = [=, this, paymentId = payment->PaymentId](const std::string& data, bool closed) {
        isPurchaseInProgress_ = false;
        SendStep(IapStep::Fulfill, productId, data, paymentId);
        if (closed)
            Forget(productId);
    };
    proto::CFulfillPayment request;
    request.set_payment_id(payment->PaymentId);
    // Success always forgets the payment. On an error a refused one is forgotten too, as it can
    // earn nothing, but a delivered one is kept so that closing it can be tried again.
    APIManager::Instance().Send(
        request, [finish](const proto::SFulfillPayment&) { finish("success", true); },
        [=](ErrorCode, const std::string& message, const proto::SFulfillPayment*) { finish(message, refused); });
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason)
{
    isPurchaseInProgress_ = false;
    SendStep(IapStep::Failure, product.id, std::string{EnumName(reason)});

    // A purchase that earns nothing, left unconfirmed, would bar the product for good.
    if (reason == StoreFailureReason::DuplicateTransaction && !IsProductAlreadyOwned(product.id)) {
        // Left to Update like the verdicts. By then the store may no longer list the product,
        // hence the test inside.
        const bool queued = Queue([this, id = product.id] {
            if (!store_->WithID(id))
                return;
            store_->ConfirmPendingPurchase(id);
            SendStep(IapStep::Failure, id, "duplicate_transaction_not_owned_confirm");
        });
        SendStep(IapStep::Failure, queued ? product.id : "",
                 queued ? "duplicate_transaction_not_owned" : "lose_lock_2");
    }
    Report(false, product.id, product, reason);
}

void IAPManager::OnDeferred(const StoreProduct&) const
{
    BIManager::Instance().SendException(std::runtime_error("iOS延时处理，暂未实现"));
}

void IAPManager::Report(bool success, const std::string& productId, const std::optional<StoreProduct>& product,
                        StoreFailureReason reason)
{
    // Emptied before the call, so each callback runs at most once, and one set by a purchase
    // started inside it isn't wiped.
    if (const PurchaseCallback callback = std::exchange(callback_, {}))
        callback(success, productId, product, reason);
}

bool IAPManager::Queue(Action action)
{
    const std::unique_lock lock{callbackLock_, kLockTimeout};
    if (lock)
        callbackActionQueue_.push_back(std::move(action));
    return lock.owns_lock();
}

void IAPManager::Update()
{
    const std::unique_lock lock{callbackLock_, kLockTimeout};
    if (!lock)
        return SendStep(IapStep::Failure, {}, "lose_lock_update");
    while (!callbackActionQueue_.empty()) {
        // Taken off the queue before it runs, so an action that throws isn't repeated at the next
        // update.
        const Action action = std::move(callbackActionQueue_.front());
        callbackActionQueue_.pop_front();
        action();
    }
    // Comes after the queue, so recovery sees the payments as the verdicts just carried out left
    // them.
    RecoverNext();
}

} // namespace lorimel
