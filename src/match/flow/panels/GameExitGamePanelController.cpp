/*
 * Asks for confirmation before the game quits. Both the close and the cancel button merely shut
 * the window, and ExitGame alone leads out.
 */
#include "match/flow/panels/GameExitGamePanelController.h"

#include "engine/host/Application.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/notifications/NotificationHelper.h"

namespace lorimel {

void GameExitGamePanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &PopWindow::CloseButtonClick);
    OnClick("BottomGroup/CancelButton/TargetGraphic", &PopWindow::CloseButtonClick);
    OnClick("BottomGroup/ExitButton/TargetGraphic", &GameExitGamePanelController::ExitGame);
}

void GameExitGamePanelController::ExitGame()
{
    // Silenced for this run only: the player's own music setting is left alone.
    AubrellMusicBase& audio = *AubrellCommon::Instance().m_Music;
    audio.StopAllMusic();
    audio.SetMusicEnable(false);

    // Runs the notifications' pause handling before Quit, while this window, which is passed
    // along, is still open.
    NotificationHelper::OnApplicationPause(true, *this);
    CloseWindowWithinUIMgr();
    Application::Quit();
}

} // namespace lorimel
