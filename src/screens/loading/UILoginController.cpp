/*
 * Runs the title screen, from the question about the privacy policy to the move into the second
 * loading state. A press of the play button starts a login unless one is still running, and the
 * answer comes to LoginBack, which is called directly when the network is not used. LoginBack
 * grants a new player's goods and changes the state. Both the consent and the mark that the goods
 * were given are kept in the save.
 */
#include "screens/loading/UILoginController.h"

#include "analytics/BIGameEvent.h"
#include "debug/DebugConsole.h"
#include "engine/host/Application.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLoading2.h"
#include "framework/systems/NetworkSubSystem.h"
#include "framework/systems/StorageSubSystem.h"
#include "framework/util/Attempt.h"
#include "framework/util/Global.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/notifications/NotificationSubsystem.h"
#include "gamedata/tables/StoreManager.h"
#include "gamedata/text/Localize.h"
#include "screens/PlayerId.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "sdk/online/account/AccountManager.h"

namespace lorimel {

namespace {

constexpr float kWaitingSeconds = 10;

StorageMain& Save()
{
    return StorageSubSystem::Instance().mStorageMain();
}

// Does not look at notFirstPlay itself: the caller must check it first. Setting it at the end is
// what limits the grant to once per save.
void GrantStartingGoods()
{
    // For a game table without a row.
    constexpr int kStars = 0;
    constexpr int kCoins = 200;
    constexpr int kLives = 5;

    const Checked<const TableGame> game = StoreManager::Instance().LastGameConfig();
    MUserInfoManager& player = MUserInfoManager::Instance();
    // The constants stand in only for a missing row. A row whose default_coin is 0 gives no coins,
    // not 200.
    player.AddCash(game ? game->default_star : kStars, AubrellPos::CreateGot);
    player.AddCoin(game ? game->default_coin : kCoins, AubrellPos::CreateGot);
    player.AddEnergy(game ? game->default_life : kLives, AubrellPos::CreateGot);
    NotificationSubsystem::Instance().SetNotification(true);
    Save().notFirstPlay = true;
}

} // namespace

void UILoginController::PrivateAwake()
{
    OnClick("BtnPlaygame", &UILoginController::BtnEnterClick);
    OnClick("BtnFb", &UILoginController::BtnFbClick);
}

void UILoginController::OnOpenWindow(const IntentData&)
{
    Attempt([this] {
        if (!Save().commonData.acceptPrivacy) {
            ShowPrivacy();
            BIGameEvent::LogEvent(bi::GameEventType::GameEventPrivacyPop, true);
        }
        BIGameEvent::LogEvent(bi::GameEventType::GameEventStartGameScreen, true);
    });
}

void UILoginController::ShowPrivacy() const
{
    // The owner's name goes along because the dialog answers by name. Its answers arrive in
    // OnPrivacyAccepted, which ends the asking, or in OnPrivacyRefused, which shows the dialog
    // again, so neither can be renamed on its own.
    QuorvinNativeBridge::ShowPrivacy(
        Localize("&key.UI_PRIVACY_Title"), Localize("&key.UI_PRIVACY_Msg"), Localize("&key.UI_PRIVACY_BUTTON_Link"),
        ConfigurationController::Instance().PrivacyPolicyURL, Localize("&key.UI_PRIVACY_BUTTON_Agree"),
        Localize("&key.UI_PRIVACY_BUTTON_Cancel"), Owner().Name());
}

void UILoginController::OnPrivacyAccepted(const std::string&)
{
    Save().commonData.acceptPrivacy = true;
}

void UILoginController::SetFbBtnState()
{
    SetVisible("BtnFb", !AccountManager::Instance().HasBindFacebook());
}

void UILoginController::BtnFbClick()
{
    if (Application::IsDevelopment())
        DebugConsole::ShowOptions();
}

void UILoginController::BtnEnterClick()
{
    BIGameEvent::LogEvent(bi::GameEventType::GameEventStartAsGuest, true);
    // Comes before the check for a running login, so that a further press brings the overlay back.
    // If the answer takes 15 seconds, the overlay ends at 10, a press at 12 shows it again, and
    // LoginBack hides it at 15.
    Global::ShowUIWaiting(kWaitingSeconds);
    PlaySound(Sound::ButtonTap);

    // A slow login outlasts the overlay. Pressing again waits for that same answer.
    if (std::exchange(loggingIn_, true))
        return;
    try {
        if (NetworkSubSystem::Instance().UseNetwork())
            AccountManager::Instance().Login(WhileAlive(this, [this](bool result) { LoginBack(result); }));
        else
            LoginBack(true);
    } catch (const std::exception& error) {
        // When Login throws, no answer may ever reach LoginBack, and with the flag still up every
        // later press would return early. The overlay is left to run out by itself.
        loggingIn_ = false;
        Log::Error("{}", error.what());
    }
}

void UILoginController::LoginBack(bool result)
{
    // Cleared before the work below, so that an exception there cannot leave the button waiting
    // for an answer that has already come.
    loggingIn_ = false;
    // A new player starts with the goods of the game's own tables whether or not the server answered: the login is
    // tried again on its own, and the save, goods and all, goes up once it succeeds.
    if (!Save().notFirstPlay)
        GrantStartingGoods();
    // Only the event and the log line depend on the result; the goods and the change of state do
    // not.
    if (result) {
        BIGameEvent::LogEvent(bi::GameEventType::GameEventLoginGameServer, true);
        DebugUtil::Log("LoginBack, success = {0}, player id = {1}", result, PlayerIdText());
    } else {
        DebugUtil::Log("Login fail, player id = {}", PlayerIdText());
    }
    // The answer may come after the window has closed, and must not then pull the game out of
    // whatever state it has moved on to. The goods are granted even so.
    if (mIsOpen)
        Main::Game().ChangeState(StateLoading2::Instance());
    Global::HideUIWaiting();
}

} // namespace lorimel
