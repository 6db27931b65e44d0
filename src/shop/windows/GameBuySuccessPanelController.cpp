/*
 * Shows what was bought, then on confirmation closes and, at home, hands the goods to the reward
 * window. Initialize saves the label's pattern, Show stores the package and writes the message
 * from both, and Confirm uses the stored package for the rewards. Both the button and the back key
 * end in Confirm.
 */
#include "shop/windows/GameBuySuccessPanelController.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/StoreManager.h"
#include "gamedata/text/Localize.h"
#include "shop/ShopPanelSource.h"
#include "shop/purchase/PurchaseProcess.h"
#include "shop/purchase/ShopCatalogue.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"

namespace lorimel {
namespace {

constexpr char kMessage[] = "BaseBoard/DescriptionText";

// Ids 7 to 12 have a pile of their own, 101 gets the bundle's icon, and every other id falls back
// to the single coin.
AssetRef<Sprite> GetSpriteByID(int id)
{
    constexpr int kStarterPack = 101;
    if (AssetRef<Sprite> pile = ShopCatalogue::CoinPackPicture(id))
        return pile;
    return ShopCatalogue::Picture(id == kStarterPack ? "pic_bundlepack_icon" : "shop_coins_single");
}

// The offer is row 1 of its table; without that row no package counts as the new user's.
bool IsNewUserBundlePack(int id)
{
    const Checked<const TableStarterPack> offer = CachedTable<TableStarterPack>::Find(1);
    return offer && offer->PackageID == id;
}

// An id that the shop table lacks gives an empty list.
std::vector<ShopPackageItemInfo> ItemsOf(int id)
{
    const Checked<const TableShop> row = StoreManager::Instance().GetShopItem(id);
    return row ? PurchaseProcess::ParseItemData(*row) : std::vector<ShopPackageItemInfo>{};
}

// The number is what the reward callback is handed, and it is not needed here.
void ReOpenShopPanel(int)
{
    PopWindowBuilder::Instance().Pop(PopName::GameShopPanel, {ShopPanelSource::GameBuySuccessPanel});
}

} // namespace

const BoundChildren GameBuySuccessPanelController::kBoundChildren{"GameBuySuccessPanel", {kMessage}};

void GameBuySuccessPanelController::Initialize()
{
    // Read once, before Show writes the finished message over the label and the placeholder is
    // lost.
    pattern_ = LabelAt(kMessage)->Text();
    OnClick("btn_confirm/GreenImage", &GameBuySuccessPanelController::Confirm);
}

void GameBuySuccessPanelController::Show(const IntentData& objs)
{
    // Opened without a package, the label stays as it is; Confirm therefore tests package_ before
    // it uses it.
    if (!objs.Has(0))
        return;
    package_ = objs.Get<ShopPackageInfo>(0);
    SetSprite("BaseBoard/IconImage", GetSpriteByID(package_->ItemID));
    SetText(kMessage, Message());
    if (ShopCatalogue::IsPiggyBank(package_->ItemID))
        MovePiggyBankOn();
}

// Brings both spellings of the placeholder to "{0}" and fills it in. With the pattern "You got %s
// coins", a pack of 500 gives "You got 500 coins". A bundle loses the word "coins" and shows its
// name instead; the word goes first, so that a name containing it stays whole.
std::string GameBuySuccessPanelController::Message() const
{
    const std::string pattern = ReplaceAll(pattern_, "%s", "{0}");
    if (package_->IsPackage)
        return ReplaceAll(ReplaceAll(pattern, "coins", ""), "{0}", Localize(package_->PackageName));
    // For a coin pack the count of the first item in its shop row goes before CoinNumber. A piggy
    // bank keeps CoinNumber, since its coins are not a fixed amount of the table.
    int coins = package_->CoinNumber;
    if (!ShopCatalogue::IsPiggyBank(package_->ItemID)) {
        if (const std::vector<ShopPackageItemInfo> items = ItemsOf(package_->ItemID); !items.empty())
            coins = items.front().ItemCount;
    }
    return ReplaceAll(pattern, "{0}", std::to_string(coins));
}

void GameBuySuccessPanelController::MovePiggyBankOn() const
{
    // The delivery of the purchase has paid the bank's coins and moved it on already.
    EventBusManager::Fire(EventManagerType::PiggyBankActivityEvent, false);
}

// Going back counts as confirming, so the rewards are not skipped.
bool GameBuySuccessPanelController::OnBack()
{
    Confirm();
    return true;
}

void GameBuySuccessPanelController::Confirm()
{
    PurchaseProcess::RequestUnfulfilledPaymentsAndTryVerify("");
    CloseWindowWithinUIMgr(true);
    PopWindowBuilder::Instance().checkShowRetryPanel();
    if (package_ && GameBase::InHome())
        ShowSuccessAnimation();
}

void GameBuySuccessPanelController::ShowSuccessAnimation() const
{
    // The shop is closed before the rewards because ReOpenShopPanel opens it again after them. The
    // new user's bundle gets an empty callback, so nothing opens the shop again.
    UIManager::Instance().CloseWindow("GameShopPanel");
    PopWindowBuilder::Instance().ShowRewards(Gains(), IsNewUserBundlePack(package_->ItemID) ? RewardCallback{}
                                                                                            : ReOpenShopPanel);
}

RewardList GameBuySuccessPanelController::Gains() const
{
    const AubrellPos pos = PurchaseProcess::PosInThisScene();
    // The coins come from the package, not from the shop row. A bundle with CoinNumber 1000 whose
    // row lists 1000 coins and two of another good yields two entries: 1000 coins and the two
    // goods.
    RewardList gains{AddGoodData::Of(GoodId::Coin, package_->CoinNumber, pos)};
    // Coin packs and piggy banks hold nothing but coins, so their shop row is not read.
    if (!package_->IsPackage || ShopCatalogue::IsPiggyBank(package_->ItemID))
        return gains;
    for (const auto& [goods, count] : ItemsOf(package_->ItemID)) {
        // A cell lists the coins too, and they are not to be given twice.
        if (count > 0 && goods != GoodId::Coin)
            gains.push_back(AddGoodData::Of(goods, count, pos));
    }
    return gains;
}

} // namespace lorimel
