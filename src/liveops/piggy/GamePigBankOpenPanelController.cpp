/*
 * Presents the piggy bank, either as the opening notice that starts it or as a plain look at it.
 * Show settles which of the two it is, and Close acts on that choice: a plain look fires the
 * bank's event, while a notice records that it was seen.
 */
#include "liveops/piggy/GamePigBankOpenPanelController.h"

#include "framework/events/EventBusManager.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "liveops/piggy/PiggyBankLook.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void GamePigBankOpenPanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &GamePigBankOpenPanelController::Close);
    // This button only closes the window, just as the cross does; nothing is bought here.
    OnClick("BaseBoard/ClaimBuy", &GamePigBankOpenPanelController::Close);
    OnClick("BaseBoard/BtnRules", [] { UIManager::Instance().OpenWindow("GamePigBankRulesPanel"); });
}

void GamePigBankOpenPanelController::Show(const IntentData& objs)
{
    PiggyBankActivityMgr& piggy = PiggyBankActivityMgr::Instance();
    // Without an argument the held value stays, which is false on a fresh window.
    isOpenAlert_ = objs.GetOr<bool>(0, isOpenAlert_);
    if (isOpenAlert_) {
        // The notice counts as shown and the bank starts on opening, so it does not matter how the
        // window is left.
        piggy.m_PiggyBankInfo.SetIsShowOpenPanel(true);
        piggy.Active();
    }
    const TableProofBox& box = piggy.CurrentBox();
    SetText("BaseBoard/Text", "&key.UI_Piggy_Bank_Des_begin");
    SetText("BaseBoard/TitleText", PiggyBankLook::kTitle);
    SetSprite("BaseBoard/IconPig", PiggyBankLook::Picture(box.iconBox));
    PiggyBankLook::ShowDiscount(*this, "BaseBoard/Discount", box);
    piggy.Report(OpsEventAction::PopEventPromotion, true, std::to_string(piggy.m_PiggyBankInfo.RewardTotalCount()),
                 false);
}

void GamePigBankOpenPanelController::Close()
{
    PiggyBankInfo& info = PiggyBankActivityMgr::Instance().m_PiggyBankInfo;
    // The event makes the home screen's button check itself again.
    if (!isOpenAlert_)
        EventBusManager::Fire(EventManagerType::PiggyBankActivityEvent, true);
    else if (!info.IsShowAnim())
        info.SetIsShowAnim(true);
    CloseButtonClick();
}

} // namespace lorimel
