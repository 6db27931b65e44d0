/*
 * Lists the pop-ups that PopWindowBuilder can open. It passes the text of a value to UIManager as
 * the window's name, so renaming a value here also changes the name that is looked up.
 */
#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// The pop-up windows. Each is registered under the name of its value.
enum class PopName {
    GameStartPanel,
    // Takes the place of GameStartPanel when a hard level is retried.
    GameStartPanelDifficult,
    GameRestartPanel,
    GameFailPanel,
    GameQuitPanel,
    GameTargetPanel,
    GameWinPanel,
    GameLifeSimplePanel,
    GameBuyItemPanel,
    GameGiveBoosterPanel,
    GameRateUsPanel,
    GameSettingPanel,
    GameShopPanel,
    GameNoWifiTipPanel,
    GameContactUsPanel,
    ProfileSelectPanel,
    CommonDialogPanel,
    GameTobecontinuePanel,
    // Expects the rewards first and the callback second in its intent data.
    GameCommonReward,
    CashTipsPanel,
    GameNotificationsPanel,
    GameFreeEnergyPanel,
    GameWatchAdsNoticePanel,
    GameFreeCoinsPanel,
    GameTaskFloatNotice,
    GameTask,
    GameLevelSelectionMain,
    GameNewDayNoticePanel,
    GameTaskLackOfResourcesNotice,
    GameTaskReward,
    GameExitGamePanel,
};

// Repeats the values of the enum in the same order, so a new pop-up has to be entered in both
// lists.
LORIMEL_ENUM(PopName, GameStartPanel, GameStartPanelDifficult, GameRestartPanel, GameFailPanel, GameQuitPanel,
             GameTargetPanel, GameWinPanel, GameLifeSimplePanel, GameBuyItemPanel, GameGiveBoosterPanel,
             GameRateUsPanel, GameSettingPanel, GameShopPanel, GameNoWifiTipPanel, GameContactUsPanel,
             ProfileSelectPanel, CommonDialogPanel, GameTobecontinuePanel, GameCommonReward, CashTipsPanel,
             GameNotificationsPanel, GameFreeEnergyPanel, GameWatchAdsNoticePanel, GameFreeCoinsPanel,
             GameTaskFloatNotice, GameTask, GameLevelSelectionMain, GameNewDayNoticePanel,
             GameTaskLackOfResourcesNotice, GameTaskReward, GameExitGamePanel)

} // namespace lorimel
