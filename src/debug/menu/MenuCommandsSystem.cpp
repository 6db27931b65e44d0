/*
 * Serves the menu entries that open panels, raise events or reach the device. Most of them forward
 * to one manager with fixed arguments, which brings up a screen without the situation that
 * normally leads to it. The test table entry depends on the extraction having left a folder. The
 * two event entries raise the event directly, so its listeners react without a server message.
 */
#include "debug/menu/DebugButtonController.h"
#include "debug/menu/DebugModel.h"
#include "debug/menu/MenuCommands.h"
#include "engine/render/QualitySettings.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/text/Localize.h"
#include "platform/LocalNotifications.h"
#include "protocol/profile.pb.h"
#include "screens/PlayerId.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "shop/GameShopPanelController.h"
#include "ui/feedback/ToastManager.h"
#include "ui/feedback/WaitingManager.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel::MenuCommands {
namespace {

constexpr int kHighestQuality = 3;
constexpr float kBusySeconds = 5;

// The id also serves as the action's identifier, in text form: 1000 becomes "1000".
void SendNotification(int id, std::chrono::milliseconds delay, std::string message)
{
    LocalNotifications::Send({
        .id = id,
        .delay = delay,
        .title = "Quellmoor",
        .message = std::move(message),
        .color = {255, 68, 68, 255},
        .bigIcon = "app_icon",
        .actions = {{.identifier = std::to_string(id), .title = "LocalNatification", .handler = "GameController"}},
    });
}

} // namespace

void SetQuality(int level)
{
    // Levels 1 to 3 pass unchanged, so 2 stays 2, while 0, -1 and 4 all give 0.
    QualitySettings::SetLevel(level > 0 && level <= kHighestQuality ? level : 0);
}

void EditTestTables()
{
    // The check may have to extract the tables, and the panel is opened once a folder is there. On
    // failure the details are in the log and the tester gets a toast.
    if (DebugModel::Instance().CheckTestConfigDir())
        DebugModel::Instance().ShowTextConfigPanel();
    else
        ToastManager::Instance().ShowMessage("The tables could not be extracted");
}

void HideDebugButton()
{
    DebugButtonController::Instance().CloseButton();
}

void ShowPlayerId()
{
    ToastManager::Instance().ShowMessage("playerid:" + PlayerIdText());
}

void ShowNetworkRetry()
{
    // The dialog has no close button, which leaves retry and cancel as its buttons.
    PopWindowBuilder::Instance().ShowDialog({.title = "&key.UI_NO_INTERNET_Title",
                                             .message = Localize("&key.UI_NO_INTERNET_Msg_Code", "fail"),
                                             .displayCloseBtn = false,
                                             .okBtnName = "&key.UI_NETWORK_Button_Retry",
                                             .cancelBtnName = "&key.UI_NETWORK_Button_Cancel"});
}

void ShowPurchaseFailure()
{
    PopWindowBuilder::Instance().ShowMsgBox("title", "&key.UI_POPUP_PURCHASE_FAIL_Msg", "ok");
}

void ShowBusyOverlay()
{
    WaitingManager::Instance().OpenWindow(kBusySeconds);
}

void ShowRateUs()
{
    AubrellCommon::Instance().m_UI->ShowRateUSUI({}, false);
}

void ShowNotificationsPanel()
{
    PopWindowBuilder::Instance().Pop(PopName::GameNotificationsPanel);
}

void OpenShop()
{
    GameShopPanelController::Show(ShopPanelSource::None);
}

void RaiseProfileConflict(bool force)
{
    // The profile carries the local save as JSON, so both sides of the conflict hold the same
    // progress. Shared ownership lets a listener keep the profile after this function returns.
    auto profile = std::make_shared<proto::Profile>();
    profile->set_json(StorageManager::Instance().ToJson());
    profile->set_force(force);
    EventManager::Instance().Raise<ProfileConflictEvent>(std::move(profile));
}

void RaiseLoginElsewhere()
{
    EventManager::Instance().Raise<AccountLoginOtherDeviceEvent>();
}

void QueryPurchases()
{
    // The call's result is not used here, so the entry itself shows nothing.
    QuorvinNativeBridge::getPurchases();
}

void SendTestNotifications()
{
    // The two differ in id and delay, five seconds and one minute, so they can be told apart on
    // arrival.
    SendNotification(1000, std::chrono::seconds{5}, "5秒通知");
    SendNotification(1001, std::chrono::minutes{1}, "1分钟通知");
}

} // namespace lorimel::MenuCommands
