/*
 * Builds the coin shop's cells from the shop table, animates them in, and hands taps on to the
 * purchase code. Initialize sorts the rows into two lists and fills the compact view; an empty
 * product id from a cell makes LoadMoreItem fill the full view from the same lists, after which
 * the compact one is destroyed. Cells start at scale and alpha zero, so a new batch stays unseen
 * until ShowCells has run over its group. On the return button, showCause_ picks the retry panel
 * or ClosClick, which goes home or offers free coins.
 */
#include "shop/GameShopPanelController.h"

#include "ads/AubrellAdBase.h"
#include "ads/AubrellAdConfig.h"
#include "ads/SDK.h"
#include "analytics/BIGameEvent.h"
#include "analytics/BIMonetizationAd.h"
#include "analytics/BIMonetizationIAP.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/util/Attempt.h"
#include "framework/util/CommonUtil.h"
#include "framework/util/Global.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "sdk/online/api/APIManager.h"
#include "shop/cells/WindowCells.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/PurchaseProcess.h"
#include "shop/purchase/ShopCatalogue.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/widgets/UIUtils.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {
namespace {

constexpr char kCompactView[] = "UIShop/ScrollViewAbbreviation";
constexpr char kCompactBundles[] = "UIShop/ScrollViewAbbreviation/Content/StoreUICommodityGroup";
constexpr char kCompactPacks[] = "UIShop/ScrollViewAbbreviation/Content/StoreUIBaseCommodityGroup";
constexpr char kFullView[] = "UIShop/ScrollView";
constexpr char kAllBundles[] = "UIShop/ScrollView/Viewport/Content/StoreUICommodityGroup";
constexpr char kAllPacks[] = "UIShop/ScrollView/Viewport/Content/StoreUIBaseCommodityGroup";

// Upper bounds, not exact counts: with one bundle row the compact view has one bundle. The "show
// more" cell comes on top of the three packs.
constexpr std::size_t kCompactBundleCount = 2;
constexpr std::size_t kCompactPackCount = 3;

// The gap is much shorter than a cell's own animation, so neighbours overlap: the third cell
// starts at 0.1 s and ends at 0.6 s.
constexpr float kCellSeconds = 0.5f;
constexpr float kCellFadeOutSeconds = 0.3f;
constexpr float kQuickCellSeconds = 0.1f;
constexpr float kSecondsBetweenCells = 0.05f;
constexpr float kWaitingSeconds = 5;

// What a cell sells when its row names no product.
constexpr char kFallbackProductId[] = "com.Bexalt.lorimel.bundle6";

// Values of the intent's second entry that send CloseShop to the retry panel. The default 0, like
// other values, takes the ordinary way out through ClosClick.
constexpr int kCauseRetryWithoutLives = 1;
constexpr int kCauseLevelFailed = 2;

constexpr auto kVideoPlacement = BIMonetizationAd::Placement::RewardvadioCloseshop;

int FreeCoins()
{
    return AubrellAdConfig::Instance().m_RewardConfig.shoprewardcoins_account;
}

void GiveFreeCoins(AubrellPos pos)
{
    PopWindowBuilder::Instance().ShowRewards({AddGoodData::Of(GoodId::Coin, FreeCoins(), pos)});
}

void PlayVideo()
{
    BIMonetizationAd::LogVideoShowSuccess(kVideoPlacement);
    AubrellCommon::Instance().m_Ads->TryShowRewardedVideo(
        AubrellPos::VideoFromShopClose, [](bool rewarded, const std::string&) {
            // A video that earned no reward gives no coins and logs no reward.
            if (!rewarded)
                return;
            GiveFreeCoins(AubrellPos::VideoFromShopClose);
            BIMonetizationAd::LogVideoRewardSuccess(kVideoPlacement, FreeCoins(),
                                                    BIMonetizationIAP::ConvertGoodToItem(GoodId::Coin));
        });
}

// Both free-coins dialogs share these texts and differ in the close button and in what accepting
// does. The third button leads to the retry panel check in either case.
CommonPanelData FreeCoinsOffer(bool closable, std::function<void()> accept)
{
    return {.title = "&key.UI_ADPOP_FREECOINS",
            .message = "&key.UI_ADPOP_DESC",
            .displayCloseBtn = closable,
            .okBtnName = "&key.UI_GENERAL_BUTTON_WATCH",
            .thirdBtnListener = [] { PopWindowBuilder::Instance().checkShowRetryPanel(); },
            .okListener = std::move(accept)};
}

} // namespace

const BoundChildren GameShopPanelController::kBoundChildren{
    "GameShopPanel", {kCompactView, kCompactBundles, kCompactPacks, kFullView, kAllBundles, kAllPacks}};

void GameShopPanelController::Show(ShopPanelSource source)
{
    if (APIManager::Instance().HasNetwork()) {
        PopWindowBuilder::Instance().Pop(PopName::GameShopPanel, {source});
        return;
    }
    // The home screen may have left to make room for the shop.
    ReturnToHomeScreen();
    PopWindowBuilder::Instance().ShowMsgBox("&key.UI_NTWORKOVERTIME_TItle", "&key.UI_NTWORKOVERTIME_Content",
                                            "&key.UI_GENERAL_BUTTON_Ok");
}

// The fallback must not be empty, because BuyItemClick takes an empty id as "show more" and not as
// a purchase.
std::string GameShopPanelController::GetProductId(int pid)
{
    if (const Checked<const TableShop> row = StoreManager::Instance().GetShopItem(pid))
        return row->product_id;
    Log::Error("table shop is null");
    return kFallbackProductId;
}

// The CanvasGroup is added here if the template has none, because ShowCells and LoadMoreAnim fetch
// it without a check. Scale and alpha must both be brought back to 1 before the cell can be seen.
template <class Cell>
Handle<Cell> GameShopPanelController::initItem(const std::string& group)
{
    const Handle<SceneObject> object = InstantiateCommonItem(Cell::kTemplate, Child(group));
    object->SetLocalScale(0.0f);
    object->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
    const Handle<Cell> cell = object->AddComponent<Cell>();
    cell->buyAction = std::bind_front(&GameShopPanelController::BuyItemClick, this);
    return cell;
}

template <class Cell>
void GameShopPanelController::AddCells(const Rows& rows, std::size_t most, const std::string& group)
{
    for (std::size_t index = 0; index < std::min(most, rows.size()); ++index)
        initItem<Cell>(group)->SetItemData(GetProductId(rows[index]->global_shop_id), *rows[index]);
}

void GameShopPanelController::Initialize()
{
    // Kept inside Attempt so that a store that fails to start does not stop the cells below from
    // being built.
    Attempt([] { SDK::GetInstance().iapManager->Init(ShopCatalogue::ProductIds()); });
    // The lists keep pointers into StoreManager's rows, which LoadMoreItem reads again later, so
    // those rows must stay in place while the panel lives. Rows of other cell types go into
    // neither list.
    for (const TableGlobal_Shop_Ui& row : StoreManager::Instance().ShopUiItems()) {
        if (ShopCellType{row.item_type} == ShopCellType::Bundle)
            bigList_.push_back(&row);
        else if (ShopCellType{row.item_type} == ShopCellType::CoinPack)
            smallList_.push_back(&row);
    }
    AddCells<ItemShopBundle>(bigList_, kCompactBundleCount, kCompactBundles);
    AddCells<ItemShopCoin>(smallList_, kCompactPackCount, kCompactPacks);
    // Added after the packs so that it comes last in their group. It gets no row and no product
    // id.
    initItem<ItemShopExpand>(kCompactPacks);

    SetText("UIShop/Balance/Text", UIUtils::FormatNumber(MUserInfoManager::Instance().GetCoins()));
    OnClick("UIShop/ReturnButton", &GameShopPanelController::CloseShop);
    StartRoutine(enerAnim());
}

void GameShopPanelController::Show(const IntentData& objs)
{
    using enum ShopPanelSource;
    const auto source = objs.GetOr(0, None);
    // Without a second entry the cause stays as it was, 0 on a new panel.
    showCause_ = objs.GetOr(1, showCause_);
    if (source == GameBuyItemPanel)
        Placement = BIMonetizationIAP::Placement::PlacementGameItemShop;
    else if (source == GameBuySuccessPanel || source == GameFailPanel || source == GameLifePanel)
        Placement = BIMonetizationIAP::Placement::PlacementGameShop;
    BIGameEvent::LogEvent(bi::GameEventType::GameEventOpenShop, true);
}

void GameShopPanelController::BuyItemClick(const std::string& productId)
{
    if (productId.empty())
        return LoadMoreItem();

    Global::ShowUIWaiting(kWaitingSeconds);
    // The store may answer after the panel has gone; the handle is then empty and only the closing
    // is skipped. OnPurchased runs either way, for failures too, and a failure leaves the shop
    // open. A success closes the window directly, so ClosClick's offer is not made.
    PurchaseProcess::PurchaseProduct(productId, [shop = Handle{this}](bool success, const auto&... result) {
        if (success && shop)
            shop->CloseWindowWithinUIMgr(true);
        PurchaseProcess::OnPurchased(success, result...);
    });
    BIMonetizationIAP::LogClickEvent(productId, Placement);
}

void GameShopPanelController::LoadMoreItem()
{
    // The compact cells can still be tapped while they shrink. Setting the flag on the first tap
    // keeps a second one from adding every cell to the full view again.
    if (std::exchange(loadMore_, true))
        return;
    SetVisible(kFullView, true);
    AddCells<ItemShopBundle>(bigList_, bigList_.size(), kAllBundles);
    AddCells<ItemShopCoin>(smallList_, smallList_.size(), kAllPacks);
    StartRoutine(LoadMoreAnim());
}

// The group is taken by value because the routine lives on across its waits, when a referenced
// temporary could be gone. It waits for the gaps and not for the tweens: with three cells of 0.5 s
// it ends after 0.15 s, while the last cell is still growing.
Routine GameShopPanelController::ShowCells(std::string group, float seconds)
{
    for (const Handle<SceneObject>& cell : Child(group)->Children()) {
        Tweens::Scale(cell, 1.0f, seconds).Eased(Ease::OutBack);
        Tweens::Fade(cell->GetComponent<CanvasGroup>(), 1, seconds);
        co_yield Seconds{kSecondsBetweenCells};
    }
}

Routine GameShopPanelController::enerAnim()
{
    co_yield ShowCells(kCompactBundles, kCellSeconds);
    co_yield ShowCells(kCompactPacks, kCellSeconds);
}

// Shrinks the compact cells one after another, then brings in the full lists. With two bundles,
// three packs and the "show more" cell, the six gaps take 0.3 s before the first full cell starts.
// The compact view is destroyed last because the first loop walks its children.
Routine GameShopPanelController::LoadMoreAnim()
{
    for (const char* group : {kCompactBundles, kCompactPacks}) {
        for (const Handle<SceneObject>& cell : Child(group)->Children()) {
            Tweens::Scale(cell, 0.0f, kCellSeconds).Eased(Ease::OutBack);
            Tweens::Fade(cell->GetComponent<CanvasGroup>(), 0, kCellFadeOutSeconds);
            co_yield Seconds{kSecondsBetweenCells};
        }
    }
    co_yield ShowCells(kAllBundles, kCellSeconds);
    co_yield Seconds{kSecondsBetweenCells};
    co_yield ShowCells(kAllPacks, kQuickCellSeconds);
    Destroy(Child(kCompactView));
}

bool GameShopPanelController::OnBack()
{
    PopWindow::OnBack();
    ReturnToHomeScreen();
    return true;
}

void GameShopPanelController::CloseShop()
{
    CommonUtil::allowClickItem = true;
    if (showCause_ != kCauseRetryWithoutLives && showCause_ != kCauseLevelFailed)
        return ClosClick();
    CloseWindowWithinUIMgr(true);
    PopWindowBuilder::Instance().ShowGameRetryPanel();
}

void GameShopPanelController::ClosClick()
{
    CloseWindowWithinUIMgr(true);
    // Reads and clears the flag in one step, before the ad check, so it is reset whichever way the
    // shop closes. One purchase thus holds back the offer for one closing, and the next closing
    // may offer the video again.
    const bool bought = std::exchange(PurchaseProcess::isPurchasedSuccess, false);
    if (!AubrellCommon::Instance().m_Ads->ShouldShowRV(AubrellPos::VideoFromShopClose) || bought)
        ReturnToHomeScreen();
    else
        PopWindowBuilder::Instance().Pop(PopName::GameFreeCoinsPanel, {FreeCoinsOffer(true, PlayVideo)});
}

// Accepting gives the coins at once, and the dialog has no close button.
void GameShopPanelController::WatchVideoClose()
{
    PopWindowBuilder::Instance().ShowDialog(FreeCoinsOffer(false, [] { GiveFreeCoins(AubrellPos::BuyItemAddItem); }));
}

} // namespace lorimel
