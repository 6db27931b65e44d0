/// A store of consumable products. It answers its listener on a later frame, never inside a call.
#pragma once

#include "platform/store/StoreProduct.h"

#include <vector>

namespace lorimel {

class IStoreListener;

/// A product that the game means to sell. A store without a catalogue of its own goes by the title and price here.
struct ProductDefinition {
    std::string id;
    std::string title;
    double dollars = 0;
};

class IStore {
public:
    /// The store of this platform.
    static IStore& Default();

    virtual ~IStore() = default;

    /// Once it is ready, it hands the listener each purchase that was never confirmed.
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) = 0;

    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual std::optional<StoreProduct> WithID(const std::string& productId) const = 0;

    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Consumes the purchase. Until then the product cannot be bought again.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

enum class PurchaseProcessingResult {
    Complete, ///< The store may consume the purchase at once.
    Pending,  ///< The listener will confirm it.
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed() = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason) = 0;
    virtual void OnInitialized(IStore& store) = 0;
};

} // namespace lorimel
