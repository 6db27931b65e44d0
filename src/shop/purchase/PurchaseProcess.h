#pragma once

#include "engine/core/Checked.h"
#include "shop/purchase/ShopPackageInfo.h"
#include "ui/reward/AddGoodData.h"

namespace lorimel {

struct TableShop;

/// How a window sells a store product, and the one place where bought goods are delivered.
///
///     PurchaseProcess::PurchaseProduct(row->product_id, PurchaseProcess::OnPurchased);
class PurchaseProcess {
public:
    /// The callback must pass its values on to `OnPurchased`. It is not called when the store is not ready, nor when
    /// the product is owed from an earlier purchase, which is finished instead.
    static void PurchaseProduct(const std::string& productId, PurchaseCallback callback);

    /// Delivers the goods, or tells the player of the failure.
    static void OnPurchased(bool success, const std::string& productId, const std::optional<StoreProduct>& product,
                            StoreFailureReason reason);

    /// Finishes the unfinished purchase of that product, or for an empty id of any.
    static void RequestUnfulfilledPaymentsAndTryVerify(const std::string& productId);

    static Checked<const TableShop> GetProduct(const std::string& productId);
    static const TableShop& GetTableShopByIndex(int index);

    /// Credits the product, writes the save and shows the gains; nothing for a payment that was delivered before.
    static void ShowSuccessPanel(const TableShop& row, const std::string& transactionId);
    /// The product's gains, coins first. They are reported, and not credited.
    static RewardList ProcessSuccess(const TableShop& row, const std::string& transactionId);

    /// The goods that the product's shop cell names.
    static std::vector<ShopPackageItemInfo> ParseItemData(const TableShop& row);
    /// Credits goods without a window.
    static void AddItems(const std::vector<ShopPackageItemInfo>& items, const std::string& productId);
    /// Where goods that are bought now count as gained.
    static AubrellPos PosInThisScene();

    /// The server is being asked for its open payments.
    static inline bool CheckingUnfulfilled = false;
    /// Something was bought since the shop last cleared this.
    static inline bool isPurchasedSuccess = false;
};

} // namespace lorimel
