/*
 * Registers five window controllers by type in two calls, the first naming no layer and the second
 * Normal, so a new window goes into the call that suits its layer.
 */
#include "liveops/RegisterTreats.h"

#include "liveops/cat/UIKittyFeederController.h"
#include "liveops/cat/UIKittyRewardPopupController.h"
#include "liveops/treasure/GameChestRewardPanelController.h"
#include "liveops/treasure/GameOpenChestPanelController.h"
#include "liveops/wheel/UISpinController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterTreats()
{
    RegisterWindows<UISpinController, UIKittyFeederController, UIKittyRewardPopupController>();
    RegisterWindows<GameOpenChestPanelController, GameChestRewardPanelController>(UIWindowLayer::Normal);
}

} // namespace lorimel
