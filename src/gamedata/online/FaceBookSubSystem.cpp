/*
 * Runs binding and unbinding as two chains of callbacks. Login leads to Bind and, with the account
 * service's answer, to OnBound, which grants the reward or offers a retry. Logout asks the player,
 * and the OK button leads to Unbind and then OnUnbound. Both chains start with a network check,
 * cover the wait with a waiting screen that the answer takes down, and report the outcome to their
 * listeners.
 */
#include "gamedata/online/FaceBookSubSystem.h"

#include "analytics/BIGameEvent.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLogout.h"
#include "framework/systems/GamePauseManager.h"
#include "framework/systems/StorageSubSystem.h"
#include "framework/text/StringUtils.h"
#include "framework/util/Global.h"
#include "gamedata/inventory/ItemData.h"
#include "gamedata/inventory/UserData.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/text/Localize.h"
#include "screens/UIInterface.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"
#include "ui/reward/UIPublicRewardController.h"

namespace lorimel {

namespace {

constexpr float kWaitingSeconds = 10;

void ShowMessage(std::string_view titleKey, std::string_view contentKey, std::string_view okKey,
                 std::function<void()> onOk = {})
{
    UIMsgBoxController::PopupInfo message;
    message.title = Localize(titleKey);
    message.content = Localize(contentKey);
    message.txtOk = Localize(okKey);
    message.onButtonOk = std::move(onOk);
    UIInterface::Instance().ShowMsgBox(std::move(message));
}

/// Without a network, tells the player and the listeners.
bool RequireNetwork(const Signal<bool>& listeners)
{
    if (APIManager::Instance().HasNetwork())
        return true;
    Global::ShowHint(Localize("&key.UI_NTWORKXNET_Content"));
    listeners.Raise(false);
    return false;
}

// The stored flag, not the outcome of this binding, decides about the reward. A player who unbinds
// and binds again finds it set and gets nothing more.
void GrantRewardOnce()
{
    auto& boundBefore = StorageSubSystem::Instance().mStorageMain().commonData.connectFacebook;
    DebugUtil::Log("has bind facebook before : {}", boundBefore.Get());
    if (boundBefore)
        return;
    // Set through a reference into the storage record, before the reward is granted, so a repeated
    // call returns early.
    boundBefore = true;

    const std::vector<ItemData> rewards = StringUtils::StringToAwards(
        DataVisiter::Instance().GetGlobalStringConfig(ColorGlobalStringConfigKey::link_fb_reward));

    // The flights note the amounts from which the counters rise, so they come before the grant.
    UIPublicRewardController::Data shown{
        .viewType = RewardViewType::Better, .hideCurrencyFinish = true, .credited = true};
    for (const ItemData& reward : rewards)
        shown.rewards.emplace_back(reward.id, reward.count);
    for (const ItemData& reward : rewards)
        UserData::Instance().AddRes(reward.id, reward.count, {bi::ItemChangeReason::BindFacebook});
    UIPublicRewardController::Show(std::move(shown), [] {});
}

} // namespace

void FaceBookSubSystem::Login(std::string position)
{
    position_ = std::move(position);
    Bind();
}

// Kept apart from Login so that the retry button can repeat the attempt without a new position.
void FaceBookSubSystem::Bind()
{
    // Without a network the listeners have already heard false, and no pause reason, waiting
    // screen or mark is set.
    if (!RequireNetwork(onLogin_))
        return;

    // Coming back from the login screens must not set off an interstitial.
    GamePauseManager::Instance().RegisterPauseReason(GamePauseManager::PauseReasonMask::BindFacebook);
    Global::ShowUIWaiting(kWaitingSeconds);
    // Marks the attempt, not its success, so it stays set after a failure until BindingMark()
    // reads and clears it.
    bindingMark_ = true;
    AccountManager::Instance().BindFacebook([this](bool succeeded) { OnBound(succeeded); });
}

void FaceBookSubSystem::OnBound(bool succeeded)
{
    DebugUtil::Log("bind facebook result : {}", succeeded);
    Global::HideUIWaiting();
    if (succeeded) {
        GrantRewardOnce();
    } else {
        // The retry runs the whole of Bind again, network check included.
        ShowMessage("&key.UI_POPUP_FAILED_Title", "&key.UI_FACEBOOK_POPUP_FAILED_Content", "&key.UI_BUTTON_Retry",
                    [this] { Bind(); });
    }
    BIGameEvent::LogEvent(bi::GameEventType::GameEventBindFacebookBindResult, true, succeeded ? "success" : "fail");
    // Raised for each attempt: a failure followed by a successful retry gives the listeners false,
    // then true.
    onLogin_.Raise(succeeded);
}

void FaceBookSubSystem::Logout()
{
    if (!RequireNetwork(onLogout_))
        return;
    // Nothing is unbound yet. If the player does not press OK, Unbind does not run and the
    // listeners hear nothing.
    ShowMessage("&key.UI_LOGOUT_POPUP_REMIND_Title", "&key.UI_LOGOUT_POPUP_REMIND_Content",
                "&key.UI_SETTING_BUTTON_Logout", [this] { Unbind(); });
}

void FaceBookSubSystem::Unbind()
{
    DebugUtil::Log("发送facebook解绑");
    Global::ShowUIWaiting(kWaitingSeconds);
    AccountManager::Instance().LogoutWithFacebook([this](bool succeeded) { OnUnbound(succeeded); });
}

void FaceBookSubSystem::OnUnbound(bool succeeded)
{
    Global::HideUIWaiting();
    if (!succeeded) {
        ShowMessage("&key.UI_POPUP_FAILED_Title", "&key.UI_LOGOUT_POPUP_FAILED_Content",
                    UIMsgBoxController::COMMON_BUTTON_CONTINUE);
    }
    // The listeners are told before the change of state is requested, so they do not start out
    // from the logout state.
    onLogout_.Raise(succeeded);
    Main::Game().ChangeState(StateLogout::Instance());
}

} // namespace lorimel
