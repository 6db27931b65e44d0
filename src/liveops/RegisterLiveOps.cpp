#include "liveops/RegisterLiveOps.h"

#include "liveops/RegisterTreats.h"
#include "liveops/pass/GameOnePassClosePanelController.h"
#include "liveops/pass/GameOnePassPanelController.h"
#include "liveops/pass/GameOnePassRecommentPanelController.h"
#include "liveops/pass/GameOnePassTopPanelController.h"
#include "liveops/piggy/GamePigBankEndGamePanelController.h"
#include "liveops/piggy/GamePigBankOpenPanelController.h"
#include "liveops/piggy/GamePigBankPanelController.h"
#include "liveops/piggy/GamePigBankRulesPanelController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterLiveOps()
{
    RegisterTreats();
    RegisterWindows<GameOnePassPanelController, GameOnePassRecommentPanelController, GameOnePassTopPanelController,
                    GameOnePassClosePanelController>(UIWindowLayer::Normal);
    RegisterWindows<GamePigBankOpenPanelController, GamePigBankPanelController, GamePigBankEndGamePanelController,
                    GamePigBankRulesPanelController>(UIWindowLayer::Normal);
}

} // namespace lorimel
