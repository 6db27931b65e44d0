/*
 * Makes the medal pass known to the game: its four windows go to the normal layer, and the
 * activity list learns its type, its manager and its closing notice.
 */
#include "liveops/pass/RegisterOneTimePass.h"

#include "liveops/ActivityRequest.h"
#include "liveops/pass/GameOnePassClosePanelController.h"
#include "liveops/pass/GameOnePassPanelController.h"
#include "liveops/pass/GameOnePassRecommentPanelController.h"
#include "liveops/pass/GameOnePassTopPanelController.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterOneTimePass()
{
    // The manager is handed over below as a function, so its instance is fetched when asked for
    // and not while registering.
    RegisterWindows<GameOnePassPanelController, GameOnePassRecommentPanelController, GameOnePassTopPanelController,
                    GameOnePassClosePanelController>(UIWindowLayer::Normal);
    // The pass has no opening notice: it starts as the player goes home from a win.
    ActivityRequest::Register({.type = EActivityType::OPS_EVENT_TYPE_ONE_TIME_PASS,
                               .manager = []() -> BaseActivityMgr& { return OneTimePassMgr::Instance(); },
                               .endNotice = WindowRegistry::NameOf(typeid(GameOnePassClosePanelController))});
}

} // namespace lorimel
