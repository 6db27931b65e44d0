/*
 * Starts purchases for the game's windows and credits what was bought. PurchaseProduct either
 * opens a new purchase or finishes one that is still owed, and the outcome arrives in OnPurchased.
 * A success goes on to ShowSuccessPanel, which collects the gains, credits them, has the payment
 * marked as delivered and only then shows them. CheckingUnfulfilled links the request for open
 * payments with OnPurchased, which shows no failure box while it is set. The price lookup at the
 * end reads the same store product list.
 */
#include "shop/purchase/PurchaseProcess.h"

#include "ads/SDK.h"
#include "analytics/BIMonetizationIAP.h"
#include "engine/core/ScopeExit.h"
#include "framework/shell/GameBase.h"
#include "framework/systems/GamePauseManager.h"
#include "framework/text/StringUtils.h"
#include "framework/util/Attempt.h"
#include "framework/util/Global.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/AubrellMusicBase.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLife.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "shop/GameShopPanelController.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/ShopCatalogue.h"
#include "ui/popup/PopWindowBuilder.h"

#include <ranges>

namespace lorimel {
namespace {

constexpr char kFailTitle[] = "&key.UI_POPUP_PURCHASE_FAIL_Title";

// Dereferenced without a test, so the SDK must have its purchase manager before anything here is
// called.
IAPManager& Purchases()
{
    return *SDK::GetInstance().iapManager;
}

/// A product without a cell gets all that its own row lists.
bool IsPackage(const TableShop& row)
{
    const auto cell = DataVisiter::Instance().GetShopConfigByGlobalId(row.id);
    // A cell of another type than Bundle makes ProcessSuccess pay the coins alone.
    return !cell || ShopCellType{cell->item_type} == ShopCellType::Bundle;
}

void RestoreMusic()
{
    AubrellMusicBase& music = *AubrellCommon::Instance().m_Music;
    if (music.MusicClose())
        return;
    music.SetMusicEnable(true);
    music.PlayMusic(GameBase::InHome() ? Sound::HomeMusic : Sound::MatchMusic);
}

} // namespace

void PurchaseProcess::PurchaseProduct(const std::string& productId, PurchaseCallback callback)
{
    // The product list is tested before ownership, because an owed payment can't be finished
    // either while the list is empty: VerifyUnfulfilledPayment refuses it.
    if (Purchases().GetAllProductInfo().empty()) {
        Global::HideUIWaiting();
        PopWindowBuilder::Instance().ShowDialog({.title = kFailTitle,
                                                 .message = "&key.UI_POPUP_PURCHASE_Connect_Google_Fail_Msg2",
                                                 .okBtnName = "&key.UI_GENERAL_BUTTON_Ok"});
    } else if (Purchases().IsProductAlreadyOwned(productId)) {
        RequestUnfulfilledPaymentsAndTryVerify(productId);
    } else {
        // Only a new purchase registers this reason here; finishing an owed one does not.
        GamePauseManager::Instance().RegisterPauseReason(GamePauseManager::PauseReasonMask::Pay);
        Purchases().PurchaseProduct(productId, std::move(callback));
    }
}

void PurchaseProcess::RequestUnfulfilledPaymentsAndTryVerify(const std::string& productId)
{
    // A second call while the first still waits for its reply is dropped. The reply clears the
    // flag whether or not the server answered, so the next call can go through.
    if (std::exchange(CheckingUnfulfilled, true))
        return;
    Purchases().RequestUnfulfilledPayments([productId](bool answered) {
        // Still set meanwhile, so that finding nothing to finish shows no failure.
        const ScopeExit done{[] { CheckingUnfulfilled = false; }};
        // A refusal calls OnPurchased from within this call, while the flag is still set, and so
        // shows no box. A failure that is reported after the reply handler has ended does show
        // one.
        if (answered)
            Purchases().VerifyUnfulfilledPayment(OnPurchased, productId);
    });
}

void PurchaseProcess::OnPurchased(bool success, const std::string& productId,
                                  const std::optional<StoreProduct>& product, StoreFailureReason reason)
{
    Global::HideUIWaiting();
    // Refusals come without a store product; the product id then takes the place of the
    // transaction id in the reports.
    const std::string& transactionId = product ? product->transactionID : productId;
    if (success) {
        // Without a row nothing is credited or marked, so the payment stays owed for a later
        // recovery.
        if (const Checked<const TableShop> row = GetProduct(productId))
            Attempt([&] { ShowSuccessPanel(*row, transactionId); }, "A purchase could not be delivered: ");
        return;
    }

    if (!CheckingUnfulfilled) {
        PopWindowBuilder::Instance().ShowMsgBox(kFailTitle, "&key.UI_POPUP_PURCHASE_Connect_Google_Fail_Msg10",
                                                "&key.UI_BUTTON_OK");
    }
    using enum BIMonetizationIAP::Reason;
    // The failure is logged even when the box was held back. Only UserCancelled counts as a
    // cancellation; every other reason is logged as a failure.
    BIMonetizationIAP::LogFailEvent(productId, transactionId, GameShopPanelController::Placement,
                                    reason == StoreFailureReason::UserCancelled ? MonetizationEventReasonIapCancel
                                                                                : MonetizationEventReasonIapFail);
    RestoreMusic();
}

Checked<const TableShop> PurchaseProcess::GetProduct(const std::string& productId)
{
    return ShopCatalogue::Find(productId);
}

const TableShop& PurchaseProcess::GetTableShopByIndex(int index)
{
    return StoreManager::Instance().ShopItems().at(index);
}

void PurchaseProcess::ShowSuccessPanel(const TableShop& row, const std::string& transactionId)
{
    // This comes before ProcessSuccess, which empties a piggy bank and logs the sale, so a success
    // that is reported twice neither pays nor logs twice.
    if (Purchases().IsDelivered(row.product_id))
        return;

    // Whatever the purchase changes in the save is changed before MarkDelivered writes it.
    RewardList gains = ProcessSuccess(row, transactionId);
    for (AddGoodData& gain : gains) {
        MUserInfoManager::Instance().AddGoods(gain.type, gain.addValue, gain.pos);
        // The loop works on references, so the list that goes to the reward window carries the
        // flag.
        gain.credited = true;
    }
    // It must stay below the last credit. Goods added after it would be missing from this write,
    // although the payment already counts as delivered.
    Purchases().MarkDelivered(row.product_id);

    isPurchasedSuccess = true;
    PopWindowBuilder::Instance().ShowRewards(std::move(gains));
}

// Not a plain query: it cashes in the piggy bank and logs an event for each gain, so call it once
// per payment. A package with 500 coins and two other goods gives three entries and three events
// under one transaction id.
RewardList PurchaseProcess::ProcessSuccess(const TableShop& row, const std::string& transactionId)
{
    RewardList gains;
    const auto gain = [&](GoodId goods, int count) {
        gains.push_back(AddGoodData::Of(goods, count, AubrellPos::ItemChangeReasonIap));
        BIMonetizationIAP::LogSuccessEvent(row.product_id, transactionId, GameShopPanelController::Placement, count,
                                           BIMonetizationIAP::ConvertGoodToItem(goods));
    };
    // A piggy bank pays what the player saved in it, and makes way for the next.
    gain(GoodId::Coin,
         ShopCatalogue::IsPiggyBank(row.id) ? PiggyBankActivityMgr::Instance().CashIn(row.id) : row.amount);
    if (IsPackage(row)) {
        for (const auto& [goods, count] : ShopCatalogue::Contents(row))
            gain(goods, count);
    }
    return gains;
}

std::vector<ShopPackageItemInfo> PurchaseProcess::ParseItemData(const TableShop& row)
{
    const auto cell = DataVisiter::Instance().GetShopConfigByGlobalId(row.id);
    // A missing cell and an empty one are both logged and give an empty list, with which AddItems
    // credits nothing.
    if (!cell || cell->item_content.empty()) {
        Log::Error("Shop config is wrong, the wrong id is : {}", row.id);
        return {};
    }
    std::vector<ShopPackageItemInfo> items;
    for (const auto& [goods, count] : StringUtils::StringToAwards(cell->item_content))
        items.push_back({goods, count});
    return items;
}

// Marks no payment and does not call for the save to be written; both are left to the caller.
void PurchaseProcess::AddItems(const std::vector<ShopPackageItemInfo>& items, const std::string& productId)
{
    const AubrellPosData pos{PosInThisScene(), {productId}};
    // Goods are credited from last to first, so a list of A, B, C is added as C, B, A. Infinite
    // energy is a span of life and not a counted good, so it goes to MLife.
    for (const auto& [goods, count] : items | std::views::reverse) {
        if (goods == GoodId::InfiniteEnergy)
            MLife::AddInfiniteLife(count, pos);
        else
            MUserInfoManager::Instance().AddGoods(goods, count, pos, GameBase::InHome());
    }
}

AubrellPos PurchaseProcess::PosInThisScene()
{
    return GameBase::InHome() ? AubrellPos::PurchaseCoinInLobby : AubrellPos::PurchaseForCoinsOrItems;
}

// Gives the store's own price text, not one worked out from exchange rates. The result is empty
// for an unknown row, a row without a product id, and as long as the store has no products.
std::string AubrellCommon::GetLocalePriceStringByID(int id) const
{
    const Checked<const TableShop> row = StoreManager::Instance().GetShopItem(id);
    if (!row || row->product_id.empty()) {
        Log::Error("Get Locale Price By ID Error, ID is:{}", id);
        return {};
    }
    for (const StoreProduct& product : Purchases().GetAllProductInfo()) {
        if (product.id.empty()) {
            Log::Error("Starter pack definition is nulls");
            continue;
        }
        if (product.id != row->product_id)
            continue;
        // A match without metadata is logged and the search goes on, so a later entry with the
        // same id can still supply the price.
        if (product.metadata)
            return product.metadata->localizedPriceString;
        Log::Error("metadata is null");
    }
    return {};
}

} // namespace lorimel
