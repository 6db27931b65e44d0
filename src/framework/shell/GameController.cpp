/*
 * Ties the match module to the application for as long as this component lives. OnCreate
 * subscribes to two events, clears the local notifications and fills the ModuleCaller slots, and
 * OnStart adds the catch-all for back events. In between, the handlers log analytics or flag a
 * reward mail in the save record, and pause changes go on to NotificationHelper. OnDestroy ends
 * the subscriptions.
 */
#include "framework/shell/GameController.h"

#include "analytics/BIGameEvent.h"
#include "engine/host/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/shell/GameBase.h"
#include "framework/shell/ModuleCaller.h"
#include "framework/systems/BackEventManager.h"
#include "framework/text/UpdateChecker.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/notifications/NotificationHelper.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "match/flow/LevelsManager.h"
#include "platform/LocalNotifications.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/online/account/AccountManager.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

void GameController::ShowGameStartPanel()
{
    constexpr int kFirstTry = 0;

    GameTreasureMgr::Instance().SetTreasureMode(false);
    const auto level = StoreManager::Instance().GetLevelInfo(MUserInfoManager::Instance().GetLevel());
    // A level without info counts as not hard, so it gets the ordinary panel.
    PopWindowBuilder::Instance().Pop(
        level && level->IsHard() ? PopName::GameStartPanelDifficult : PopName::GameStartPanel, {kFirstTry});
}

void GameController::OnAction(const std::string& identifier, const std::string&)
{
    DebugUtil::Log("Notification identifier: {}", identifier);
    BIGameEvent::LogEvent(bi::GameEventType::GameEventPushClicked, false, "", 0, {identifier});
}

void GameController::OnNotify(const ProfileCreatedEvent&)
{
    // The binding is read when the event arrives; a profile not bound to Facebook is logged as
    // guest.
    const std::string kind = AccountManager::Instance().HasBindFacebook() ? "facebook" : "guest";
    BIGameEvent::LogEvent(bi::GameEventType::GameEventCreateProfileSuccess, true, "", 0, {kind});
}

// This only raises a flag in the save record. The rewarded version is read but not written here,
// so a repeated event sets the same flag again until that version changes.
void GameController::OnNotify(const NativeVersionChanged& message)
{
    StorageOldCommonData& record = GameBase::mStorageDeco().commonData;
    const std::string& rewarded = record.rewardUpgradeVersionAndroid.Get();
    DebugUtil::Log("oldVersion = {},newVersion={},领取过奖励的版本：{}", message.OldVersion, message.NewVersion,
                   rewarded);

    const UpdateChecker& checker = UpdateChecker::Instance();
    if (!checker.isVersionUpGrade(message.OldVersion, message.NewVersion))
        return;
    // The reward counts as taken for this version or a later one. With 1.5 rewarded, an upgrade
    // from 1.3 to 1.4 earns nothing; with 1.2 rewarded, it sets the flag.
    if (rewarded == message.NewVersion || checker.isVersionUpGrade(message.NewVersion, rewarded))
        DebugUtil::Log("Version 升级的奖励已经领取");
    else
        record.haveUpgradeRewardMail = true;
}

void GameController::OnCreate()
{
    SceneSingleton::OnCreate();
    EventManager::Instance().Subscribe<ProfileCreatedEvent>(this);
    EventManager::Instance().Subscribe<NativeVersionChanged>(this);
    LocalNotifications::ClearAll();
    defaultMaterial = Owner().Require<SpriteRenderer>("SpriteDefault")->SharedMaterial();

    // Instance() is looked up at each call, so the slot holds no pointer to this object.
    ModuleCaller::ShowGameStartPanel = [] { Instance().ShowGameStartPanel(); };
    ModuleCaller::GetMatchStorageBase = GameBase::GetStorageBase;
    ModuleCaller::startLevel = [](int level) { LevelsManager::Instance().StartLevel(level); };
    ModuleCaller::getLevel = [] { return MUserInfoManager::Instance().GetLevel(); };
}

void GameController::OnStart()
{
    Application::SetTargetFrameRate(GameBase::kFrameRate);
    BackEventManager::SubscribeCatchAll();
}

void GameController::OnPause(bool paused)
{
    DebugUtil::Log("OnApplicationPause {}", paused);
    NotificationHelper::OnApplicationPause(paused, *this);
}

void GameController::OnDestroy()
{
    // The subscriptions were made with a plain `this`, so they must end before the object does.
    EventManager::Instance().Unsubscribe<ProfileCreatedEvent>(this);
    EventManager::Instance().Unsubscribe<NativeVersionChanged>(this);
    BackEventManager::UnSubscribeCatchAll();
    SceneSingleton::OnDestroy();
}

} // namespace lorimel
