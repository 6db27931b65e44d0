/*
 * Enters the streak's windows, its button and its activity record in their registries in one go.
 * The record carries functions rather than values for the manager, the end notice's arguments and
 * the return home, so that each asks WinStreekMgr when called and sees the state of that moment.
 */
#include "liveops/streak/RegisterWinStreak.h"

#include "liveops/ActivityRequest.h"
#include "liveops/streak/BtnWinStreakController.h"
#include "liveops/streak/GameWinStreekClosePanelController.h"
#include "liveops/streak/GameWinStreekLevePanelController.h"
#include "liveops/streak/GameWinStreekOpenPanelController.h"
#include "liveops/streak/GameWinStreekRecommentPanelController.h"
#include "liveops/streak/WinStreekMgr.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterWinStreak()
{
    // Comes first, so both notice types are already registered when their names are looked up
    // below.
    RegisterWindows<GameWinStreekOpenPanelController, GameWinStreekClosePanelController,
                    GameWinStreekLevePanelController, GameWinStreekRecommentPanelController>(UIWindowLayer::Normal);
    RegisterClasses<BtnWinStreakController>();
    ActivityRequest::Register({.type = EActivityType::OPS_EVENT_TYPE_WIN_STREAK,
                               .manager = []() -> BaseActivityMgr& { return WinStreekMgr::Instance(); },
                               .openNotice = WindowRegistry::NameOf(typeid(GameWinStreekOpenPanelController)),
                               .endNotice = WindowRegistry::NameOf(typeid(GameWinStreekClosePanelController)),
                               .endArguments = [] { return IntentData{WinStreekMgr::Instance().WasEndedByHand()}; },
                               .onHomeEntered = [] { WinStreekMgr::Instance().updateCountWhenExcepQuit(); }});
}

} // namespace lorimel
