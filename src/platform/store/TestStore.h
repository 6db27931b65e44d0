#pragma once

#include "platform/store/IStore.h"

namespace lorimel {

/// The desktop's store: a payment sheet that takes no money, and receipts that the local server accepts. Purchases wait
/// in `NativeServices::OwnedPurchasesFile` until they are confirmed, so that they outlast a restart.
class TestStore final : public IStore {
public:
    enum class Conduct {
        Honest,
        Unavailable,   ///< It fails to start.
        Declining,     ///< It refuses each payment.
        FalseReceipts, ///< Its receipts prove nothing.
    };

    static TestStore& Instance();

    void SetConduct(Conduct conduct) { conduct_ = conduct; }
    /// Takes a product off sale.
    void Withdraw(const std::string& productId);

    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) override;
    const std::vector<StoreProduct>& Products() const override { return products_; }
    std::optional<StoreProduct> WithID(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

private:
    void ShowSheet(const StoreProduct& product);
    void Charge(const StoreProduct& product);
    void Fail(const StoreProduct& product, StoreFailureReason reason) const;
    /// Tells the listener of the product's unconfirmed purchase, if it has one.
    void Announce(const std::string& productId);

    Conduct conduct_ = Conduct::Honest;
    IStoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
};

} // namespace lorimel
