/*
 * Loads the shop table into two maps, by row id and by product id, and runs purchases through the
 * store manager that Load fetches. A purchase by row id passes checks for network, products and
 * unfinished orders before it reaches the overload that takes a product id. OnIAPPurchase then
 * records revenue, hands the result on and raises the event, or shows a notice. Until Load has
 * fetched the manager, iapManager_ is null, and the methods that use it test for that. Besides the
 * player's taps, a timer delegate recovers cut-off purchases after a login.
 */
#include "shop/IAPSubSystem.h"

#include "ads/SDK.h"
#include "engine/core/Strings.h"
#include "framework/systems/GamePauseManager.h"
#include "framework/util/Attempt.h"
#include "framework/util/Global.h"
#include "gamedata/tables/StoreManager.h"
#include "screens/UIInterface.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TimerManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/api/APIManager.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/PurchaseProcess.h"
#include "shop/purchase/ShopCatalogue.h"
#include "ui/window/UIManager.h"

#include <cmath>

namespace lorimel {
namespace {

constexpr float kPurchaseWaitSeconds = 60;
constexpr float kRecoveryWaitSeconds = 30;

void ShowNotice(std::string title, std::string content)
{
    UIInterface::Instance().ShowMsgBox(std::move(title), std::move(content), "&key.UI_BUTTON_OK");
}

/// By then the save that the player goes on with is settled, and there is a screen to show goods on.
bool IsPlayerAtHome()
{
    return !StorageManager::Instance().InConflict() && UIManager::Instance().GetUIWindow("UIDecorationMain");
}

} // namespace

IAPSubSystem::IAPSubSystem()
{
    // The timer may call before Load has run; FinishCutOffPurchases then finds no manager and
    // returns.
    TimerManager::Instance().AddDelegate([this](float) { FinishCutOffPurchases(); });
}

Routine IAPSubSystem::GameStartLoad(float, float)
{
    DebugUtil::Log("IAPSubSystem GameStartLoad");
    if (!isLoaded_)
        Attempt([this] { Load(); }, "The store's products could not be loaded: ");
    co_return;
}

// A load that throws leaves isLoaded_ false, so the next GameStartLoad tries again. The maps are
// cleared first, or the rows read before the throw would count as repeats in that second try.
void IAPSubSystem::Load()
{
    cfgs_.clear();
    id2Cfgs_.clear();
    for (const TableShop& row : StoreManager::Instance().ShopItems()) {
        // Checked before the write below, which would silently replace the earlier row: if rows 1
        // and 2 name the same product, row 2 throws.
        if (!cfgs_.emplace(row.id, row).second || id2Cfgs_.contains(row.product_id))
            throw std::runtime_error(fmt::format("row {} repeats an id or a product", row.id));
        id2Cfgs_[row.product_id] = row;
    }
    iapManager_ = SDK::GetInstance().iapManager;
    iapManager_->Init(ShopCatalogue::ProductIds());
    isLoaded_ = true;
}

// Runs on each timer call but starts one recovery per login. Logging out clears the flag, and
// until the player is at home the flag stays unset, so the recovery is put off and not lost.
void IAPSubSystem::FinishCutOffPurchases()
{
    if (!iapManager_ || !iapManager_->IsInitialized())
        return;
    if (!APIManager::Instance().HasLogin()) {
        recoveredSinceLogin_ = false;
    } else if (!recoveredSinceLogin_ && IsPlayerAtHome()) {
        // Set before the request, so that later timer calls do not start another while the store
        // is still answering.
        recoveredSinceLogin_ = true;

        // The player has asked for nothing, so a failure is not shown.
        iapManager_->RecoverAll([](bool success, const auto&... result) {
            if (success)
                PurchaseProcess::OnPurchased(success, result...);
        });
    }
}

void IAPSubSystem::PurchaseProduct(int id)
{
    if (!APIManager::Instance().HasNetwork())
        return ShowNotice("&key.UI_NTWORKXNET_TItle", "&key.UI_NTWORKXNET_Content");
    // Each check shows its own message when it stops the purchase, and the order ensures that the
    // player sees just one.
    if (!ConnetedGooglePlay() || HasUnfulfilledPaymentsAndTryVerify())
        return;
    // For an id that the table lacks, the overlay goes only by its time-out.
    Global::ShowUIWaiting(kPurchaseWaitSeconds);
    if (const std::optional<std::string> productId = GetProductId(id))
        PurchaseProduct(*productId);
}

void IAPSubSystem::PurchaseProduct(const std::string& productId, PurchaseCallback callback)
{
    GamePauseManager::Instance().RegisterPauseReason(GamePauseManager::PauseReasonMask::Pay);
    if (!iapManager_)
        return;
    // The subsystem's own handling comes first, so the caller's callback runs with the overlay
    // hidden and revenue recorded.
    iapManager_->PurchaseProduct(productId, [this, callback](const auto&... result) {
        OnIAPPurchase(result...);
        if (callback)
            callback(result...);
    });
}

// Judges the connection by whether the store has given any products. Without a manager the list is
// empty too, so the notice also appears before loading.
bool IAPSubSystem::ConnetedGooglePlay() const
{
    if (!GetAllProductInfo().empty())
        return true;
    ShowNotice("&key.UI_POPUP_IAPFAILED_Title", "&key.UI_POPUP_IAPFAILED_GPContent");
    return false;
}

bool IAPSubSystem::HasUnfulfilledPaymentsAndTryVerify()
{
    const auto isOwned = [this](const auto& entry) { return iapManager_->IsProductAlreadyOwned(entry.first); };
    // The null test must stay first, since isOwned uses the manager.
    if (!iapManager_ || std::ranges::none_of(id2Cfgs_, isOwned))
        return false;
    UIInterface::Instance().ShowMsgBox("&key.UI_POPUP_MESSAGE_Title", "&key.UI_IAP_POPUP_UNFINORDER_Content",
                                       "&key.UI_BUTTON_Continue", [this] {
                                           Global::ShowUIWaiting(kRecoveryWaitSeconds);
                                           iapManager_->RequestUnfulfilledPaymentsAndTryVerify(
                                               std::bind_front(&IAPSubSystem::OnIAPPurchase, this), "");
                                       });
    // True stops the new purchase whatever the player answers; the old order is taken up only on
    // "Continue".
    return true;
}

void IAPSubSystem::OnIAPPurchase(bool success, const std::string& productId, const std::optional<StoreProduct>& product,
                                 StoreFailureReason reason)
{
    Global::HideUIWaiting();
    if (!iapManager_)
        return;
    if (success) {
        RecordRevenue(productId);
        PurchaseProcess::OnPurchased(success, productId, product, reason);
        if (id2Cfgs_.contains(productId))
            Attempt([&] { IapPurchaseRecall.Raise(true, productId, reason); });
    } else if (product) {
        // The reason's number completes the text key: reason 2 gives a key ending in "Content02".
        // A failure without a product just hides the overlay.
        ShowNotice("&key.UI_POPUP_FAILED_Title",
                   fmt::format("&key.UI_POPUP_IAPFAILED_Content0{}", static_cast<int>(reason)));
    }
}

void IAPSubSystem::RecordRevenue(const std::string& productId) const
{
    const Checked<StorageCommon> common = StorageManager::Instance().GetStorage<StorageCommon>();
    if (!common)
        return;
    // Rounds instead of cutting off, because 19.99 * 100 comes out just below 1999 in floating
    // point and would lose a cent. A price that is not a number adds 0.
    if (const Checked<const TableShop> row = id2Cfgs_.Find(productId))
        common->revenueUSDCents += std::llrint(ParseNumber<double>(row->price).value_or(0) * 100);
    // Counts the purchase even if the table has no row for the product.
    common->revenueCount += 1;
}

std::vector<StoreProduct> IAPSubSystem::GetAllProductInfo() const
{
    return iapManager_ ? iapManager_->GetAllProductInfo() : std::vector<StoreProduct>{};
}

const std::map<std::string, StoreProduct>& IAPSubSystem::CachedProduct()
{
    // An empty answer is not kept as final: the next call asks again. Once filled, the map is not
    // refreshed.
    if (cachedProduct_.empty()) {
        for (const StoreProduct& product : GetAllProductInfo())
            cachedProduct_.emplace(product.id, product);
    }
    return cachedProduct_;
}

std::optional<StoreProduct> IAPSubSystem::GetProduct(int id)
{
    const std::optional<std::string> productId = GetProductId(id);
    // This call also fills cachedProduct_, which the return below reads directly.
    if (!productId || !CachedProduct().contains(*productId))
        return std::nullopt;
    return cachedProduct_.at(*productId);
}

std::optional<std::string> IAPSubSystem::GetProductId(int id) const
{
    const auto row = cfgs_.find(id);
    return row == cfgs_.end() ? std::nullopt : std::optional{row->second.product_id};
}

} // namespace lorimel
