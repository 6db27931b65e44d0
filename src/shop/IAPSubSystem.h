#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "framework/application/GlobalSystem.h"
#include "gamedata/tables/ShopTables.h"
#include "platform/store/StoreProduct.h"

#include <map>

namespace lorimel {

class IAPManager;

/// Starts the store with the shop table's products, sells them by their table id, and after each login finishes the
/// purchases that were cut off. Only purchases made through here count towards the player's revenue.
class IAPSubSystem final : public GlobalSystem<IAPSubSystem> {
public:
    IAPSubSystem();

    /// A step of the first loading screen. A faulty table is logged, and the loading goes on.
    Routine GameStartLoad(float start, float end);

    /// Tells the player when there is no network or store, or when an order must be finished first.
    void PurchaseProduct(int id);
    /// Without those tests. The callback follows `OnIAPPurchase`.
    void PurchaseProduct(const std::string& productId, PurchaseCallback callback = {});

    /// These two show their message when they give the answer that stops a purchase.
    bool ConnetedGooglePlay() const;
    bool HasUnfulfilledPaymentsAndTryVerify();

    /// Records the revenue and delivers the goods, or shows why the purchase failed.
    void OnIAPPurchase(bool success, const std::string& productId, const std::optional<StoreProduct>& product,
                       StoreFailureReason reason);

    std::vector<StoreProduct> GetAllProductInfo() const;
    std::optional<StoreProduct> GetProduct(int id);
    std::optional<std::string> GetProductId(int id) const;

    /// After each successful purchase of a product of the table.
    Signal<bool, const std::string&, StoreFailureReason> IapPurchaseRecall;

private:
    void Load();
    /// Each frame, until the first time after each login that the player is at home.
    void FinishCutOffPurchases();
    void RecordRevenue(const std::string& productId) const;
    const std::map<std::string, StoreProduct>& CachedProduct();

    Checked<IAPManager> iapManager_;
    std::map<int, TableShop> cfgs_;
    OrderedMap<std::string, TableShop> id2Cfgs_;
    std::map<std::string, StoreProduct> cachedProduct_;
    bool isLoaded_ = false;
    bool recoveredSinceLogin_ = false;
};

} // namespace lorimel
