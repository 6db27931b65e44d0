/*
 * Sets up the home's settings window and its ways out. Each switch gets a path, two pictures and a
 * pair of functions that read and flip its state, so the window keeps no copy of that state. The
 * Facebook and rename buttons only show a tip, while support, rating and privacy lead on to other
 * screens or a link. The close button and the back key both bring the home screen back, and the
 * release allows clicks on items again.
 */
#include "screens/settings/GameSettingPanelController.h"

#include "analytics/BIGameEvent.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/notifications/NotificationSubsystem.h"
#include "platform/Links.h"
#include "screens/PlayerId.h"
#include "screens/UIInterface.h"
#include "screens/settings/AudioSwitches.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"
#include "ui/feedback/ToastManager.h"

namespace lorimel {

namespace {

bool AreRemindersOn()
{
    return NotificationSubsystem::Instance().IsNotificationOn();
}

void ToggleReminders()
{
    NotificationSubsystem::Instance().SetNotification(!AreRemindersOn());
}

void ContactSupport()
{
    // Without a network, the player gets a message box with an OK button in place of the support
    // window.
    if (APIManager::Instance().HasNetwork())
        UIInterface::Instance().ShowContactUS(false);
    else
        UIInterface::Instance().ShowMsgBox("&key.UI_NTWORKXNET_TItle", "&key.UI_NTWORKXNET_Content",
                                           UIMsgBoxController::COMMON_BUTTON_OK);
}

} // namespace

void GameSettingPanelController::Initialize()
{
    // In each switch, the picture for on comes before the one for off.
    BindSwitch({"Setting/SoundBtns/Music/BtnNoti", "ui_button_set_musicNo_1", "ui_button_set_musicOff_1",
                AudioSwitches::IsMusicOn, AudioSwitches::ToggleMusic});
    BindSwitch({"Setting/SoundBtns/Sound/Btnsound", "ui_button_set_volumeOn_1", "ui_button_set_volumeOff_1",
                AudioSwitches::IsSoundOn, AudioSwitches::ToggleSound});
    // These two pictures are named the wrong way round.
    BindSwitch({"Setting/SoundBtns/Notification/Btnmusic", "ui_button_set_warningToneOff_1",
                "ui_button_set_warningToneNo_1", AreRemindersOn, ToggleReminders});

    OnClick("Btnclose", &GameSettingPanelController::BtncloseClicked);
    OnClick("Setting/BtnFB", [this] { ShowUnavailableTip("Setting/BtnFB"); });
    OnClick("Setting/BtnIcon", [this] {
        ShowUnavailableTip("Setting/BtnIcon");
        DebugUtil::Log("show rename dialog");
    });
    OnClick("Setting/BtnQuestion", ContactSupport);
    // A player's own click passes false, where the prompt queue passes true.
    OnClick("Setting/BtnLike", [] { UIInterface::Instance().ShowRateUsUI(false); });
    // The address is read at the click, not at set-up, so a configuration that changes in between
    // is respected.
    OnClick("Setting/PrivacyButton/PrivacyText",
            [] { Links::Open(ConfigurationController::Instance().PrivacyPolicyURL); });

    // Worked out once, as the window is set up.
    FbState();
    // Not texts of the language tables.
    SetText("Setting/BtnIcon/Text", "Rename");
    SetText("Setting/BtnLike/Text", "Rate us");
    SetText("PlayIDValue", PlayerIdText());
    SetText("VersionID", "1.0.0");
    BIGameEvent::LogEvent(bi::GameEventType::GameEventSettingsOpen, true);
}

bool GameSettingPanelController::OnBack()
{
    // The base's answer is kept for the caller, since the home screen returns whatever that answer
    // is.
    const bool closed = SettingsWindow::OnBack();
    ReturnToHomeScreen();
    return closed;
}

void GameSettingPanelController::BtncloseClicked()
{
    CloseButtonClick();
    ReturnToHomeScreen();
}

void GameSettingPanelController::OnRelease()
{
    // Done on release and not in the close handlers, so it does not depend on which of them ran.
    CommonUtil::allowClickItem = true;
}

void GameSettingPanelController::FbState() const
{
    const bool bound = AccountManager::Instance().HasBindFacebook();
    SetText("Setting/BtnFB/Text", bound ? "&key.UI_SETTING_BUTTON_Logout" : "&key.UI_SETTING_BUTTON_Facebook");
    SetVisible("Setting/BtnFB/CoinReminder", !bound);
    SetVisible("Setting/BtnFB/GoalText", !bound);
}

void GameSettingPanelController::ShowUnavailableTip(std::string_view button) const
{
    // The button's place in its group serves as the tip's place on the canvas: the group sits at the window's middle,
    // as the window sits at the canvas's.
    constexpr Vec3 kOffset{1, 1, 0};
    ToastManager::Instance().ShowCustomMessage("&key.UI_TIPS_FUNCTION_MSG", kOffset, Child(button)->LocalPosition(),
                                               TipArrow::Bottom);
}

} // namespace lorimel
