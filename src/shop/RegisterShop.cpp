/*
 * Makes the shop's windows and cells known to the registry by type, so RegisterShop has to run
 * before a shop window is opened.
 */
#include "shop/RegisterShop.h"

#include "shop/GameShopPanelController.h"
#include "shop/cells/PackageCells.h"
#include "shop/cells/TableCells.h"
#include "shop/cells/WindowCells.h"
#include "shop/windows/CashTipsPanelController.h"
#include "shop/windows/GameBuyItemPanelController.h"
#include "shop/windows/GameBuySuccessPanelController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterShop()
{
    RegisterWindows<GameShopPanelController, GameBuyItemPanelController, CashTipsPanelController>();
    // Registered on its own because it names the ForeGround layer, while the three windows above
    // name none.
    RegisterWindows<GameBuySuccessPanelController>(UIWindowLayer::ForeGround);
    RegisterClasses<ItemShopBundle, ItemShopCoin, ItemShopExpand, ItemTimeLimitedBundle, ItemTimeLimitedBundle2>();
    RegisterClasses<UIShopAdsCell, UIShopNormalCell, UIShopBundleCell, ShopItem, ShopPackageItem>();
}

} // namespace lorimel
