/*
 * Runs the settings over a level, with two audio switches, the way home and, while no Facebook
 * account is bound, a login button. Initialize sets ForbidenExit and OnRelease clears it, so the
 * two have to stay paired.
 */
#include "screens/settings/GameSettingViewPanelController.h"

#include "framework/shell/GameController.h"
#include "framework/systems/BackEventManager.h"
#include "framework/util/Global.h"
#include "screens/settings/AudioSwitches.h"
#include "sdk/online/account/AccountManager.h"

namespace lorimel {

void GameSettingViewPanelController::Initialize()
{
    BackEventManager::Instance().ForbidenExit = true;
    BindSwitch({"ButtonLayout/MusicButton", "ui_ingame_btn_music01", "ui_ingame_btn_music02", AudioSwitches::IsMusicOn,
                AudioSwitches::ToggleMusic});
    BindSwitch({"ButtonLayout/VoiceButton", "ui_ingame_btn_sound01", "ui_ingame_btn_sound02", AudioSwitches::IsSoundOn,
                AudioSwitches::ToggleSound});
    OnClick("CloseButton", &PopWindow::CloseButtonClick);
    OnClick("ButtonLayout/HomeButton", [this] { HomeButtonClick(); });
    OnClick("ButtonLayout/FBButton", &GameSettingViewPanelController::LoginFbBtnClick);
    SetVisible("ButtonLayout/FBButton", !AccountManager::Instance().HasBindFacebook());
}

void GameSettingViewPanelController::LoginFbBtnClick()
{
    CloseButtonClick();
    // Only leaves a mark for the login, which is not started in this method.
    GameController::ClickFbLoginfromMatch = true;
}

bool GameSettingViewPanelController::OnBack()
{
    // While the UI is waiting the window stays open, but the press still counts as handled.
    if (!Global::IsUIWaiting())
        CloseButtonClick();
    return true;
}

void GameSettingViewPanelController::OnRelease()
{
    if (BackEventManager::HasInstance())
        BackEventManager::Instance().ForbidenExit = false;
}

} // namespace lorimel
