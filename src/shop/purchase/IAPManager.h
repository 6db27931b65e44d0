#pragma once

#include "engine/routine/Routine.h"
#include "platform/store/IStore.h"
#include "protocol/Enums.h"
#include "protocol/Fwd.h"
#include "shop/purchase/UnfulfilledPayment.h"

#include <deque>
#include <mutex>

namespace lorimel {

/// Carries each purchase through its steps: prepared by the server, bought in the store, verified by the server,
/// delivered by the caller, confirmed to the store and fulfilled on the server. Every step is on disk before the next
/// begins, so a purchase that is cut off anywhere is finished later, exactly once.
///
/// It grants nothing. Told of a success, the callback credits the goods and calls `MarkDelivered`; a payment that is
/// not marked stays owned, and is offered again by the next recovery. The one instance is `SDK::iapManager`.
class IAPManager final : public IStoreListener {
public:
    static constexpr char UNFULFILLED_PAYMENTS_KEY[] = "unfulfilled_payments";

    IAPManager();

    /// Does nothing once the store is ready. Throws when the list of owned purchases is malformed.
    void Init(std::vector<std::string> productIds);
    bool IsInitialized() const { return store_ != nullptr; }

    /// Empty until the store is ready.
    const std::vector<StoreProduct>& GetAllProductInfo() const;

    /// Ignored, without a callback, while another purchase runs.
    void PurchaseProduct(const std::string& productId, PurchaseCallback callback);

    /// It has been paid for, and its goods are still owed.
    bool IsProductAlreadyOwned(const std::string& productId) const;
    std::optional<std::string> GetPaymentId(const std::string& productId) const;
    void SetUnfulfilledPaymentId(const std::string& productId, const std::string& paymentId);
    const UnfulfilledPayments& Payments() const { return unfulfilledPayments_; }

    /// Whether the save holds the goods of the product's open payment.
    bool IsDelivered(const std::string& productId) const;
    /// Writes the save, with the payment's id beside the goods that were just credited.
    void MarkDelivered(const std::string& productId);

    /// Finishes the owned purchase of that product, or for an empty id the first one.
    void VerifyUnfulfilledPayment(PurchaseCallback callback, const std::string& productId);
    /// The same, after asking the server for its payment ids. The callback is not called when that fails.
    void RequestUnfulfilledPaymentsAndTryVerify(PurchaseCallback callback, const std::string& productId);
    /// Takes over the ids of the server's open payments, and the payments that it holds as paid where this device
    /// keeps no record of a charge, and then tells whether it answered.
    void RequestUnfulfilledPayments(std::function<void(bool answered)> done);
    /// Finishes every stored payment, and every payment that the server holds as paid, one after another. The callback
    /// hears of those whose goods are owed.
    void RecoverAll(PurchaseCallback callback);

    void OnDeferred(const StoreProduct& product) const;

    void OnInitializeFailed() override { isInitializing_ = false; }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason) override;
    void OnInitialized(IStore& store) override;

private:
    using Action = std::function<void()>;

    static void SendStep(bi::IapStep step, const std::string& productId, const std::string& data = {},
                         const std::string& paymentId = {});

    Routine TryInit();
    void LoadUnfulfilledPayments();
    void SaveUnfulfilledPayments() const;
    /// True when the payment of that product takes the id, which is then still to be saved.
    bool AdoptPaymentId(const std::string& productId, const std::string& paymentId);
    /// True when a payment that the server holds as paid becomes this product's record, which is then still to be
    /// saved: where the device lost its record of the charge, the server's verdict stands for it.
    bool AdoptPaid(const proto::Payment& payment);
    void InitStorePurchase();

    void PreparePayment(const StoreProduct& product);
    void VerifyPayment(const std::string& productId, const std::string& transactionId, const std::string& receipt,
                       std::function<void(bool verified)> result);
    void TrackPurchase(const std::string& productId, const proto::Payment& payment) const;
    /// Closes a payment that was delivered or refused, and in every case makes way for the next purchase.
    void FulfillPayment(const std::string& productId);
    void Forget(const std::string& productId);

    void QueueVerdict(const std::string& productId, bool verified, const char* lostLockData);
    void DoConfirmPendingPurchaseByID(const std::string& productId);
    void DoConfirmPurchaseFailedByID(const std::string& productId);
    std::optional<StoreProduct> ProductToConfirm(const std::string& productId) const;
    void Report(bool success, const std::string& productId, const std::optional<StoreProduct>& product,
                StoreFailureReason reason = StoreFailureReason::Unknown);

    /// Hands an action to the next `Update`, from any thread. False when the lock was not to be had.
    bool Queue(Action action);
    void Update();
    void RecoverNext();

    IStore* store_ = nullptr;
    std::vector<std::string> productIds_;
    bool isInitializing_ = false;

    bool isPurchaseInProgress_ = false;
    PurchaseCallback callback_;
    UnfulfilledPayments unfulfilledPayments_;

    std::deque<std::string> productsToRecover_;
    PurchaseCallback recoveryCallback_;

    std::recursive_timed_mutex callbackLock_;
    std::deque<Action> callbackActionQueue_;
};

} // namespace lorimel
