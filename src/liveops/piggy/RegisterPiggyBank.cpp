#include "liveops/piggy/RegisterPiggyBank.h"

#include "liveops/ActivityRequest.h"
#include "liveops/piggy/GamePigBankEndGamePanelController.h"
#include "liveops/piggy/GamePigBankOpenPanelController.h"
#include "liveops/piggy/GamePigBankPanelController.h"
#include "liveops/piggy/GamePigBankRulesPanelController.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterPiggyBank()
{
    RegisterWindows<GamePigBankOpenPanelController, GamePigBankPanelController, GamePigBankEndGamePanelController,
                    GamePigBankRulesPanelController>(UIWindowLayer::Normal);
    // Shown at the end, the bank's own panel is its end notice: the last chance to buy what was saved.
    ActivityRequest::Register(
        {.type = EActivityType::OPS_EVENT_TYPE_PIGGY_BANK,
         .manager = []() -> BaseActivityMgr& { return PiggyBankActivityMgr::Instance(); },
         .openNotice = WindowRegistry::NameOf(typeid(GamePigBankOpenPanelController)),
         .endNotice = WindowRegistry::NameOf(typeid(GamePigBankPanelController)),
         // As notices: the opening one switches the bank on, and the end one is the last chance to buy it.
         .openArguments = [] { return IntentData{true}; },
         .endArguments = [] { return IntentData{true}; }});
}

} // namespace lorimel
