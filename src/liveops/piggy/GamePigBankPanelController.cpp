/*
 * Shows what the piggy bank holds and sells it. Show fills the window from the current box and
 * saved coins, and isOver_ remembers whether the time is up, set by the argument, the end date or
 * the running countdown. That flag changes what the two ways out do: Buy switches the bank off
 * before going to the store, and Close empties it. The purchase answer arrives in a callback that
 * may outlive the window.
 */
#include "liveops/piggy/GamePigBankPanelController.h"

#include "engine/ui/widgets/Slider.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/ActivityCountdown.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "liveops/piggy/PiggyBankLook.h"
#include "shop/purchase/PurchaseProcess.h"
#include "ui/feedback/ToastManager.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

constexpr char kMessage[] = "BaseBoard/Text";

} // namespace

const BoundChildren GamePigBankPanelController::kBoundChildren{"GamePigBankPanel", {kMessage}};

void GamePigBankPanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &GamePigBankPanelController::Close);
    OnClick("BaseBoard/BtnBuy", &GamePigBankPanelController::Buy);
    OnClick("BaseBoard/BtnRules", [] { UIManager::Instance().OpenWindow("GamePigBankRulesPanel"); });
    // If the time runs out while the window is open, the message changes and a later Close ends
    // the bank.
    FollowActivityEnd(
        Child("BaseBoard/Time"), [] { return PiggyBankActivityMgr::Instance().m_EndTime; }, [this] { SetOver(); });
}

void GamePigBankPanelController::Show(const IntentData& objs)
{
    PiggyBankActivityMgr& piggy = PiggyBankActivityMgr::Instance();
    isOver_ = objs.GetOr<bool>(0, isOver_);
    const TableProofBox& box = piggy.CurrentBox();
    const int coins = piggy.m_PiggyBankInfo.RewardTotalCount();
    SetText("BaseBoard/IconPig/Coins/TitleText", std::to_string(coins));
    SetText("BaseBoard/TitleText", PiggyBankLook::kTitle);

    // A full box swaps the picture and the message, and shows the full label in place of the coin
    // count.
    const bool full = piggy.isFillFull();
    SetVisible("BaseBoard/IconPig/TitleTextFull", full);
    SetVisible("BaseBoard/IconPig/Coins", !full);
    SetSprite("BaseBoard/IconPig", PiggyBankLook::Picture(full ? box.iconBoxFull : box.iconBox));
    SetText(kMessage, full ? "&key.UI_Piggy_Bank_Des_enough" : "&key.UI_Piggy_Bank_Des_ing");
    if (isOver_) {
        // Opened as the end notice, it counts as shown.
        piggy.m_PiggyBankInfo.SetIsShowClosePanel(true);
        SetOver();
    }
    // This has to follow the message set above, which it overwrites. Running SetOver twice only
    // repeats the same values.
    if (CommonUtil::IsActivityEndZone(piggy.m_EndTime))
        SetOver();

    PiggyBankLook::ShowDiscount(*this, "BaseBoard/Discount", box);
    const int shopId = piggy.CurrentShopId();
    std::string price = AubrellCommon::Instance().GetLocalePriceStringByID(shopId);
    // With no local price from the store, the table's price is shown in dollars.
    if (price.empty())
        price = "$" + StoreManager::Instance().GetShopItem(shopId)->price;
    SetText("BaseBoard/BtnBuy/Text", price);

    // 60 coins with a limit of 120 fill half the bar; the limit must be above zero.
    Child<Slider>("BaseBoard/Bar")->SetNormalizedValue(static_cast<float>(coins) / static_cast<float>(box.rewardUp));
    SetText("BaseBoard/BarTopText", PiggyBankLook::Fill(coins, box.rewardUp));
}

void GamePigBankPanelController::SetOver()
{
    isOver_ = true;
    SetText(kMessage, "&key.UI_Piggy_Bank_Des_end");
}

void GamePigBankPanelController::Buy()
{
    PiggyBankActivityMgr& piggy = PiggyBankActivityMgr::Instance();
    // This comes before the minimum is checked, so an ended bank is switched off even when the
    // press only brings the toast.
    if (isOver_)
        piggy.DisActive();
    const TableProofBox& box = piggy.CurrentBox();
    const int coins = piggy.m_PiggyBankInfo.RewardTotalCount();
    // rewardDown is the least that can be bought: with a minimum of 40, 39 coins are refused and
    // 40 go through.
    if (coins < box.rewardDown) {
        ToastManager::Instance().ShowMessage("&key.UI_Piggy_Bank_Tip_1", 0);
        return;
    }
    const std::string productId = StoreManager::Instance().GetShopItem(piggy.CurrentShopId())->product_id;
    // The handle lets the callback find out whether the window still exists when the store
    // answers.
    PurchaseProcess::PurchaseProduct(productId, [self = Handle{this}](bool success, const std::string& id,
                                                                      const std::optional<StoreProduct>& product,
                                                                      StoreFailureReason reason) {
        // CloseButtonClick is used and not Close, which would zero the coins of an ended bank
        // before OnPurchased runs. The event and OnPurchased follow on failure too.
        if (success && self)
            self->CloseButtonClick();
        EventBusManager::Fire(EventManagerType::PiggyBankActivityEvent, false);
        PurchaseProcess::OnPurchased(success, id, product, reason);
    });
    // Reports the request to buy, not its result.
    piggy.Report(OpsEventAction::Purchase, true, std::to_string(coins));
}

void GamePigBankPanelController::Close()
{
    CloseButtonClick();
    // A bank that still runs keeps its coins when the window closes.
    if (!isOver_)
        return;
    PiggyBankActivityMgr& piggy = PiggyBankActivityMgr::Instance();
    // Leaving an ended bank gives up what was saved: the box goes back to the first and the coins
    // to zero. The event comes last, so that listeners find the bank already off and empty.
    piggy.DisActive();
    piggy.m_PiggyBankInfo.SetCurrentSaveBoxIndex(0);
    piggy.m_PiggyBankInfo.SetRewardTotalCount(0);
    EventBusManager::Fire(EventManagerType::PiggyBankActivityEvent, false);
}

} // namespace lorimel
