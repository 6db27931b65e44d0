/*
 * Turns SDK events into dialogs, changes of state and music. Init subscribes to the events, Start
 * adds the catch-all for the back key, and Release undoes both. Conflicts, replaced profiles and
 * logins elsewhere are answered at once, while notices about saving, backup and the server run as
 * routines that wait for the home screen. Update notices lead to the store and come back after
 * each visit.
 */
#include "gamedata/online/SDKEventHandler.h"

#include "analytics/BIGameEvent.h"
#include "engine/object/Scene.h"
#include "engine/preferences/Preferences.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/routines/RoutineManager.h"
#include "framework/states/StateInHome.h"
#include "framework/states/StateLogout.h"
#include "framework/systems/BackEventManager.h"
#include "framework/util/Attempt.h"
#include "framework/util/Global.h"
#include "gamedata/family/Sound.h"
#include "gamedata/text/FileErrorText.h"
#include "gamedata/text/Localize.h"
#include "screens/UIInterface.h"
#include "screens/loading/UIGameLoadController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/core/events/EventManager.h"
#include "ui/popup/CommonPanelData.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

// The texts are looked up when this is called, so a caller that waits must call it after the wait.
void ShowNotice(std::string_view messageKey, std::function<void()> onOk)
{
    CommonPanelData dialog;
    dialog.title = Localize(UIMsgBoxController::COMMON_TITLE_MSG);
    dialog.message = Localize(messageKey);
    dialog.okBtnName = Localize(UIMsgBoxController::COMMON_BUTTON_OK);
    dialog.okListener = std::move(onOk);
    PopWindowBuilder::Instance().Pop(PopName::CommonDialogPanel, {std::move(dialog)});
}

// Holds what the first update notice and the later ones share. The callers add the button
// handlers. With closable false there is no close button.
UIMsgBoxController::PopupInfo UpdateNotice(bool closable)
{
    UIMsgBoxController::PopupInfo notice;
    notice.title = Localize(UIMsgBoxController::COMMON_TITLE_MSG);
    notice.content = Localize("&key.UI_NEEDUPDATE_Msg");
    notice.txtOk = Localize(UIMsgBoxController::COMMON_BUTTON_CONTINUE);
    notice.showClose = closable;
    return notice;
}

/// The loading screens would sweep a notice away, so it waits for the home screen. The texts are read only there.
/// A notice opened over another would take its place, so each waits until the one before it is closed.
Routine ShowAtHome(std::function<std::string()> message)
{
    // Both conditions must hold in the same check. With two notices waiting, the second stays back
    // while the first one's panel is showing.
    co_yield Until{[] {
        return Main::Game().IsIn(StateInHome::Instance()) &&
               !PopWindowBuilder::Instance().IsShowing(PopName::CommonDialogPanel);
    }};
    ShowNotice(message(), [] {});
}

/// Opens the store, and leaves a notice behind for the player who comes back without the update.
void GoToStore(bool closable)
{
    Global::OpenAppStore();
    UIMsgBoxController::PopupInfo notice = UpdateNotice(closable);
    // OK leads here again, so each press opens the store and puts up a new notice.
    notice.onButtonOk = [closable] { GoToStore(closable); };
    UIInterface::Instance().ShowMsgBox(std::move(notice));
}

} // namespace

// Each subscription has its counterpart in Release. A new event needs a line in both, besides its
// handler.
void SDKEventHandler::Init()
{
    EventManager& events = EventManager::Instance();
    events.Subscribe<ProfileConflictEvent>(this);
    events.Subscribe<AccountLoginOtherDeviceEvent>(this);
    events.Subscribe<AdsCloseEvent>(this);
    events.Subscribe<ProfileReplacedEvent>(this);
    events.Subscribe<CheckUpdateEvent>(this);
    events.Subscribe<SaveFailingEvent>(this);
    events.Subscribe<BackupStalledEvent>(this);
}

void SDKEventHandler::Start()
{
    BackEventManager::SubscribeCatchAll();
}

void SDKEventHandler::Release()
{
    EventManager& events = EventManager::Instance();
    events.Unsubscribe<ProfileConflictEvent>(this);
    events.Unsubscribe<AccountLoginOtherDeviceEvent>(this);
    events.Unsubscribe<AdsCloseEvent>(this);
    events.Unsubscribe<ProfileReplacedEvent>(this);
    events.Unsubscribe<CheckUpdateEvent>(this);
    events.Unsubscribe<SaveFailingEvent>(this);
    events.Unsubscribe<BackupStalledEvent>(this);
    BackEventManager::UnSubscribeCatchAll();
}

void SDKEventHandler::OnNotify(const ProfileConflictEvent& conflict)
{
    Attempt([&] {
        DebugUtil::Log("facebook：有冲突");
        // A binding may have left its waiting screen up; it goes before the player has to choose.
        Global::HideUIWaiting();
        PopWindowBuilder::Instance().Pop(PopName::ProfileSelectPanel, {conflict});
    });
}

void SDKEventHandler::OnNotify(const ProfileReplacedEvent& replaced)
{
    // A replacement that clears nothing needs neither a logout nor a notice.
    if (!replaced.clear)
        return;
    Attempt([] {
        DebugUtil::Log("profile clear data");
        StateLogout::EnterFromAnyScene();
        ShowNotice("&key.UI_CHOOSE_PROFILE_POPUP_SUCCESS_Content", [] {});
    });
}

void SDKEventHandler::OnNotify(const AccountLoginOtherDeviceEvent&)
{
    Attempt([] {
        DebugUtil::Log("AccountLoginOtherDeviceEvent:  scenename = {}", Scene::ActiveName());
        // Here the logout waits for the OK button, whereas after a replaced profile it comes first
        // and the notice follows.
        ShowNotice("&key.UI_MULTIDEVICE_LOGIN_Msg", StateLogout::EnterFromAnyScene);
    });
}

void SDKEventHandler::OnNotify(const SaveFailingEvent&)
{
    // Taken now and kept by value, since another failure could replace it before the player is
    // home. If none is recorded, a general I/O error with an empty path stands in for it.
    const Preferences::Failure failure =
        Preferences::LastFailure().value_or(Preferences::Failure{{}, std::make_error_code(std::errc::io_error)});
    RoutineManager::Instance().StartRoutine(ShowAtHome(
        [failure] { return Localize("&key.UI_SAVE_FAILED_Content", FileErrorText({failure.path, failure.error})); }));
}

void SDKEventHandler::OnNotify(const BackupStalledEvent&)
{
    RoutineManager::Instance().StartRoutine(ShowAtHome([] { return Localize("&key.UI_BACKUP_STALLED_Content"); }));
}

void SDKEventHandler::TellServerUnavailable(std::filesystem::path path, std::error_code error, std::string what)
{
    // The routine may outlast the caller by far, so it owns the path and the text.
    RoutineManager::Instance().StartRoutine(ShowAtHome([path = std::move(path), error, what = std::move(what)] {
        // An empty path selects `what`; any other path selects the file error text made from it
        // and `error`.
        const std::string why =
            path.empty() ? Localize("&key.UI_SERVER_OFFLINE_Reason", what) : FileErrorText({path, error});
        return Localize("&key.UI_SERVER_OFFLINE_Content", why);
    }));
}

void SDKEventHandler::OnNotify(const CheckUpdateEvent& check)
{
    // Set before the early return, so a check that did not finish, or found nothing newer, counts
    // as well.
    UIGameLoadController::versionChecked = true;
    if (check.checkUpdateEventType != CheckUpdateEvent::CheckUpdateEventType::CHECK_UPDATE_EVENT_TYPE_FINISH ||
        check.updateResult == AppUpdateResult::Newest)
        return;

    // A forced update leaves out the close button; any other result that gets this far keeps it.
    const bool closable = check.updateResult != AppUpdateResult::Force;
    UIMsgBoxController::PopupInfo notice = UpdateNotice(closable);
    // The back key is ruled out even for an optional update, so the player answers with a button.
    notice.canBackClose = false;
    // The upgrade is logged here and not in GoToStore, so pressing OK on a later notice does not
    // log it again.
    notice.onButtonOk = [closable] {
        BIGameEvent::LogEvent(bi::GameEventType::GameEventUpgradeAppUpgrade);
        GoToStore(closable);
    };
    notice.onButtonCancel = [] { BIGameEvent::LogEvent(bi::GameEventType::GameEventUpgradeAppLater); };

    // The same event type is logged when the notice is shown and when OK is pressed; the extra
    // argument tells the two apart.
    BIGameEvent::LogEvent(bi::GameEventType::GameEventUpgradeAppUpgrade, true);
    UIInterface::Instance().ShowMsgBox(std::move(notice));
    DebugUtil::Log("有新版本需要更新={}", QuorvinNativeBridge::GetVersionCode());
}

void SDKEventHandler::OnNotify(const AdsCloseEvent&)
{
    // The current state is not checked, so the home music starts wherever the advert was closed.
    PlayMusic(Sound::HomeMusic);
}

} // namespace lorimel
