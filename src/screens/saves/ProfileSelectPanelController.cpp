/*
 * Shows the two saves of a conflict on two cards and carries out the player's choice. Show keeps
 * the server's profile and fills its card from the JSON inside it, while the device's card comes
 * from the live user info. Choose hands the profile and the answer to StorageManager and closes
 * the window. Taking the server's save also enters the logout state and resets the activity
 * storage. Show and Choose are linked by profile_, and while that is null a click only closes the
 * window.
 */
#include "screens/saves/ProfileSelectPanelController.h"

#include "analytics/BIGameEvent.h"
#include "engine/core/Json.h"
#include "framework/shell/GameBase.h"
#include "framework/states/StateLogout.h"
#include "framework/systems/BackEventManager.h"
#include "framework/util/Attempt.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/ActivityRequest.h"
#include "protocol/profile.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "ui/widgets/UIUtils.h"

#include <algorithm>

namespace lorimel {

namespace {

constexpr char kServerCard[] = "BgImage0";
constexpr char kDeviceCard[] = "BgImage1";

// The defaults are what the card shows for a save that cannot be read as an object with a
// "StorageDeco" part: level 1 and no coins.
struct Standing {
    int level = 1;
    int coins = 0;
};

/// Only the counts of the save are logged: the rest holds the player's ids.
Standing StandingIn(const proto::Profile& profile)
{
    // Exceptions are switched off, so broken text gives a discarded value. That is not an object,
    // and the check below returns the defaults.
    const Json save = Json::parse(profile.json(), nullptr, false);
    if (!save.is_object() || !save.contains("StorageDeco"))
        return {};
    // A separate record, so that reading the server's save leaves the one in use untouched.
    StorageDeco deco;
    deco.FromJson(save["StorageDeco"]);
    const StorageAubrellCommonProtect& kept = deco.aubrellCommonProtect;
    DebugUtil::LogWarning("cash={},coin={}level={}", kept.diamond.Get(), kept.coin.Get(), kept.level.Get());
    // A save that has not yet won a level holds 0; the game reads that as level 1, and so does this card.
    return {std::max<int>(deco.aubrellCommonProtect.level, 1), deco.aubrellCommonProtect.coin};
}

} // namespace

void ProfileSelectPanelController::Initialize()
{
    OnClick(kServerCard, [this] { Choose(true); });
    OnClick(kDeviceCard, [this] { Choose(false); });
}

void ProfileSelectPanelController::Show(const IntentData& objs)
{
    const auto* conflict = objs.Find<ProfileConflictEvent>(0);
    // Leaves profile_ as it is, and Choose takes a null one as nothing to resolve.
    if (!conflict || !conflict->ServerProfile)
        return;
    profile_ = conflict->ServerProfile;
    // The player must know which copy is another account's: choosing it takes that account's progress into this one.
    const bool devicesIsAnothers = conflict->DevicesIsAnothers;
    const bool serversIsAnothers = conflict->ServersIsAnothers;
    // If both flags are set, the device's message wins here, while each caption below follows its
    // own flag.
    SetText("BaseBoard/DescriptionText", devicesIsAnothers   ? "&key.UI_CHOOSE_PROFILE_Content_AnotherAccount"
                                         : serversIsAnothers ? "&key.UI_CHOOSE_PROFILE_Content_ServerOfAnother"
                                                             : "&key.UI_CHOOSE_PROFILE_Content");
    SetText(std::string{kServerCard} + "/Caption",
            serversIsAnothers ? "&key.UI_CHOOSE_PROFILE_ServerOfAnother" : "&key.UI_CHOOSE_PROFILE_Server");
    SetText(std::string{kDeviceCard} + "/Caption",
            devicesIsAnothers ? "&key.UI_CHOOSE_PROFILE_LocalOfAnother" : "&key.UI_CHOOSE_PROFILE_Local");

    const Standing server = Attempt([this] { return StandingIn(*profile_); });
    FillCard(kServerCard, server.level, server.coins);
    FillCard(kDeviceCard, MUserInfoManager::Instance().GetLevel(), MUserInfoManager::Instance().GetCoins());
    BIGameEvent::LogEvent(bi::GameEventType::GameEventProfilePop, true);
}

void ProfileSelectPanelController::FillCard(const std::string& card, int level, int coins) const
{
    SetText(card + "/level", fmt::format("level{0}", level));
    // The last part of the path is the name of a child in the template, not an amount.
    SetText(card + "/coins/999", UIUtils::FormatNumber(coins));
}

void ProfileSelectPanelController::Choose(bool useServer)
{
    if (!profile_)
        return CloseButtonClick();

    DebugUtil::Log("user {} profile", useServer ? "server" : "local");
    StorageManager::Instance().ResolveProfileConfict(*profile_, useServer);
    BIGameEvent::LogEvent(bi::GameEventType::GameEventProfileChoose, false, {}, 0, {useServer ? "server" : "local"});
    CloseButtonClick();
    // Comes after the resolve, so the logout state is entered with the choice already handed over.
    // Keeping the device's save skips this.
    if (useServer) {
        StateLogout::EnterFromAnyScene();
        ActivityRequest::Instance().resetStorage();
    }
}

void ProfileSelectPanelController::OnRelease()
{
    // Whatever set ForbidenExit, releasing this window clears it, provided that the manager still
    // exists.
    if (BackEventManager::HasInstance())
        BackEventManager::Instance().ForbidenExit = false;
}

} // namespace lorimel
