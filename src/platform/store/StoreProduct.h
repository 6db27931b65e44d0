/// What a store says about its products and purchases.
#pragma once

#include "engine/reflect/Describe.h"

#include <functional>
#include <optional>
#include <string>

namespace lorimel {

struct StoreProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct StoreProduct {
    bool HasReceipt() const { return !receipt.empty(); }

    std::string id;
    bool availableToPurchase = false;
    std::optional<StoreProductMetadata> metadata;

    /// Of its latest purchase.
    std::string receipt;
    std::string transactionID;
};

/// The names go to analytics, and the numbers into text keys.
enum class StoreFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

LORIMEL_ENUM(StoreFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
             UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

/// How a purchase ended. The reason means nothing after a success.
using PurchaseCallback = std::function<void(bool success, const std::string& productId,
                                            const std::optional<StoreProduct>& product, StoreFailureReason reason)>;

} // namespace lorimel
