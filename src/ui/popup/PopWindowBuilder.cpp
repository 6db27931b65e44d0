/*
 * Opens pop-ups by their enum value and packs the arguments of the common ones. Windows are found
 * by name through UIManager, and what a window needs travels as IntentData, whose order has to
 * match what that window reads.
 */
#include "ui/popup/PopWindowBuilder.h"

#include "framework/shell/GameBase.h"
#include "framework/util/Global.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void PopWindowBuilder::Pop(PopName pop, const IntentData& intentData)
{
    UIManager::Instance().OpenWindow(EnumName(pop), intentData);
}

bool PopWindowBuilder::IsShowing(PopName pop) const
{
    const Handle<UIWindow> window = UIManager::Instance().GetUIWindow(EnumName(pop));
    // A window that is still known may be closed or about to go, so finding it is not enough.
    return window && window->mIsOpen && !window->IsDoomed();
}

void PopWindowBuilder::ShowMsgBox(std::string title, std::string content, std::string sureBtnTxt,
                                  std::function<void()> clickSure, bool showBtnClose, std::function<void()> clickClose,
                                  bool canBackClose)
{
    // The cancel name stays empty, which makes this a dialog with one button, and clickClose goes
    // to the close button.
    ShowDialog({.title = std::move(title),
                .message = std::move(content),
                .displayCloseBtn = showBtnClose,
                .okBtnName = std::move(sureBtnTxt),
                .thirdBtnListener = std::move(clickClose),
                .okListener = std::move(clickSure),
                .canBackClose = canBackClose});
}

void PopWindowBuilder::ShowRewards(RewardList rewards, RewardCallback callback)
{
    Pop(PopName::GameCommonReward, {std::move(rewards), std::move(callback)});
}

void PopWindowBuilder::ShowGameRetryPanel()
{
    constexpr int kRetryMode = 1;
    const auto level = StoreManager::Instance().GetLevelInfo(MUserInfoManager::Instance().GetLevel());
    // A level without data gets the ordinary panel.
    Pop(level && level->IsHard() ? PopName::GameStartPanelDifficult : PopName::GameStartPanel, {kRetryMode});
}

void PopWindowBuilder::checkShowRetryPanel()
{
    // The request is cleared before the test for a running game, so outside a game it is dropped,
    // not kept for later.
    if (std::exchange(needReOpenRetryPanel, false) && GameBase::InGame())
        ShowGameRetryPanel();
}

void PopWindowBuilder::ShowCrossPromote()
{
    const auto openStore = [] {
        DebugUtil::Log("jump to google play or app store to download promote app");
        Global::OpenAppStore();
    };
    // Without a close button, OK is the only button shown.
    ShowMsgBox("&key.Hello", "&key.UI_DECOR_CHAPTER_TIPS_No_More_Room", "&key.OK", openStore, false);
}

bool PopWindowBuilder::OnBack()
{
    return UIManager::Instance().Back();
}

} // namespace lorimel
