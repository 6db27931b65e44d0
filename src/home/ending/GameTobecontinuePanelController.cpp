/*
 * Wires two buttons and sends the close button, the back action and the treasure button through
 * the same Close, so the close click and the return to the home screen happen in that order on
 * each path.
 */
#include "home/ending/GameTobecontinuePanelController.h"

#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "liveops/treasure/GameTreasureMgr.h"

namespace lorimel {

void GameTobecontinuePanelController::Initialize()
{
    OnClick("Panel/CloseButton", &GameTobecontinuePanelController::Close);
    OnClick("Panel/TreasureButton", &GameTobecontinuePanelController::SearchForTreasure);
}

bool GameTobecontinuePanelController::OnBack()
{
    Close();
    return true;
}

void GameTobecontinuePanelController::Close()
{
    CloseButtonClick();
    ReturnToHomeScreen();
}

void GameTobecontinuePanelController::SearchForTreasure()
{
    // Back at home, the treasure run waits behind its own button.
    Close();
    // After Close only singletons are used, so the report does not depend on this window still
    // being open.
    AubrellCommon::Instance().m_BI->OpsEventActionBI({.action = OpsEventAction::PopMain,
                                                      .round = GameTreasureMgr::Instance().CompletedRuns(),
                                                      .data1 = "comming_soon"});
}

} // namespace lorimel
