#include "liveops/RegisterLiveOps.h"

#include "liveops/ActivityRequest.h"
#include "liveops/RegisterTreats.h"
#include "liveops/pass/GameOnePassClosePanelController.h"
#include "liveops/pass/GameOnePassPanelController.h"
#include "liveops/pass/GameOnePassRecommentPanelController.h"
#include "liveops/pass/GameOnePassTopPanelController.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/piggy/GamePigBankEndGamePanelController.h"
#include "liveops/piggy/GamePigBankOpenPanelController.h"
#include "liveops/piggy/GamePigBankPanelController.h"
#include "liveops/piggy/GamePigBankRulesPanelController.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterLiveOps()
{
    RegisterTreats();
    RegisterWindows<GameOnePassPanelController, GameOnePassRecommentPanelController, GameOnePassTopPanelController,
                    GameOnePassClosePanelController>(UIWindowLayer::Normal);
    RegisterWindows<GamePigBankOpenPanelController, GamePigBankPanelController, GamePigBankEndGamePanelController,
                    GamePigBankRulesPanelController>(UIWindowLayer::Normal);

    // The pass has no opening notice: it starts as the player goes home from a win.
    ActivityRequest::Register({.type = EActivityType::OPS_EVENT_TYPE_ONE_TIME_PASS,
                               .manager = []() -> BaseActivityMgr& { return OneTimePassMgr::Instance(); },
                               .endNotice = "GameOnePassClosePanel"});
    ActivityRequest::Register({.type = EActivityType::OPS_EVENT_TYPE_PIGGY_BANK,
                               .manager = []() -> BaseActivityMgr& { return PiggyBankActivityMgr::Instance(); },
                               .openNotice = "GamePigBankOpenPanel",
                               .endNotice = "GamePigBankPanel"});
}

} // namespace lorimel
