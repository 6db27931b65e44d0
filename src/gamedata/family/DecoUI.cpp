/*
 * Opens the common pop-ups by passing a `PopName` and its arguments to `PopWindowBuilder`; a few
 * requests are only logged. `ShowMatchStartPanel` makes the real choice: it checks the level first
 * and the lives second, and may turn to `ShowToBeContinueUI` or `ShowAddStrengthUI` instead of a
 * start panel. The rating, lives and contact panels take over the caller's callback.
 */
#include "gamedata/family/DecoUI.h"

#include "framework/shell/GameBase.h"
#include "framework/util/Global.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "ui/popup/CommonPanelData.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

namespace lorimel {

namespace {

/// Tells the start panel that this is no retry.
constexpr int kFirstAttempt = 0;

} // namespace

void DecoUI::ShowMatchStartPanel()
{
    try {
        const MUserInfoManager& player = MUserInfoManager::Instance();
        const StoreManager& tables = StoreManager::Instance();
        // `levelMax` itself can still be played: with 50, level 50 goes on to the check of lives
        // and level 51 is told to wait. This test comes first, so a player past the last level is
        // not offered lives.
        if (player.GetLevel() > tables.LastGameConfig()->levelMax) {
            ShowToBeContinueUI();
        } else if (player.GetEnergys() > 0 || MLifeManager::Instance().InfiniteLife()) {
            // Done before the level lookup that may throw, so treasure mode is off even when no
            // panel opens.
            GameTreasureMgr::Instance().SetTreasureMode(false);
            // A level missing from a table that has rows cannot be loaded: it throws here, and no panel opens.
            const bool hard = !tables.LevelInfos().empty() && tables.GetLevelInfo(player.GetLevel())->IsHard();
            // With an empty level table `hard` is false, so the ordinary panel opens.
            const PopName panel = hard ? PopName::GameStartPanelDifficult : PopName::GameStartPanel;
            PopWindowBuilder::Instance().Pop(panel, {kFirstAttempt});
        } else {
            // The number handed to the callback is ignored: whatever it is, the decoration window
            // opens.
            ShowAddStrengthUI([](int) { UIManager::Instance().OpenWindow(UINameConst::UIDecorationMain); });
        }
    } catch (const std::exception& error) {
        DebugUtil::LogError("有异常：{}", error.what());
    }
}

void DecoUI::ShowRateUSUI(Callback callback, bool autoShow)
{
    // `autoShow` goes to analytics only, as the second parameter after the level; the panel does
    // not receive it.
    AubrellCommon::Instance().m_BI->BIListening({AubrellPos::RateUsPop, {AubrellCommon::CurrentLevel(), autoShow}});
    PopWindowBuilder::Instance().Pop(PopName::GameRateUsPanel, {std::move(callback)});
}

void DecoUI::ShowLikeUsUI(Callback)
{
    DebugUtil::Log("show like us dialog");
}

void DecoUI::ShowAddStrengthUI(std::function<void(int)> callback)
{
    PopWindowBuilder::Instance().Pop(PopName::GameLifeSimplePanel, {std::move(callback)});
}

void DecoUI::ShowEmailPanel(const std::string&)
{
    DebugUtil::Log("show email us dialog");
}

void DecoUI::ShowContactUSUI(Callback callback)
{
    PopWindowBuilder::Instance().Pop(PopName::GameContactUsPanel, {std::move(callback)});
}

void DecoUI::ShowNoWifiTipPanel(Callback)
{
    CommonPanelData dialog;
    dialog.title = "&key.UI_NTWORKOVERTIME_TItle";
    dialog.message = "&key.UI_NTWORKOVERTIME_Content";
    dialog.okBtnName = "&key.UI_GENERAL_BUTTON_Ok";
    dialog.cancelBtnName = "&key.UI_GENERAL_Button_Cancel";
    dialog.okListener = [] {};
    PopWindowBuilder::Instance().Pop(PopName::CommonDialogPanel, {std::move(dialog)});
}

void DecoUI::CloseUIMask()
{
    DebugUtil::Log("CloseUIMask");
}

void DecoUI::ShowToBeContinueUI()
{
    PopWindowBuilder::Instance().Pop(PopName::GameTobecontinuePanel);
}

void DecoUI::ShowToFacebookAwardsUI()
{
    // Comes before the early return, so the waiting screen goes away whether or not the account
    // was connected earlier.
    Global::HideUIWaiting();
    // A reference into the stored record: the assignment below marks the account as connected
    // there, and later calls find it true and return early.
    auto& connected = GameBase::mStorageDeco().commonData.connectFacebook;
    DebugUtil::Log("facebook：已经绑定过fb {}", connected.Get());
    if (connected)
        return;
    connected = true;
    DebugUtil::Log("facebook：fb奖励已弹出 ");
}

} // namespace lorimel
