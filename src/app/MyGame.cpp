/*
 * Assembles the game's subsystems in two groups, the framework first and the gameplay on top of
 * it, then prepares the sound bridge and passes on a failed start of the built-in server. The
 * order of the type lists is the order in which the subsystems are added, so moving a name changes
 * what its neighbours can rely on.
 */
#include "app/MyGame.h"

#include "analytics/BISubSystem.h"
#include "app/ServerLink.h"
#include "debug/ProfilerSystem.h"
#include "framework/render/RenderTextureFactory.h"
#include "framework/routines/RoutineManager.h"
#include "framework/states/GameStartWarmer.h"
#include "framework/systems/AccountSubSystem.h"
#include "framework/systems/AudioSubSystem.h"
#include "framework/systems/BackEventManager.h"
#include "framework/systems/GamePauseManager.h"
#include "framework/systems/GameSettingSubSystem.h"
#include "framework/systems/GameplayInfoManager.h"
#include "framework/systems/NetworkSubSystem.h"
#include "framework/systems/QualitySubSystem.h"
#include "framework/systems/RecycleSystem.h"
#include "framework/systems/SDKManagerPack.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/inventory/UserData.h"
#include "gamedata/notifications/NotificationSubsystem.h"
#include "gamedata/online/DownloadRecorder.h"
#include "gamedata/online/EmailSubSystem.h"
#include "gamedata/online/FaceBookSubSystem.h"
#include "gamedata/online/SDKEventHandler.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/text/LocalizationManager.h"
#include "home/progress/LevelManager.h"
#include "home/resources/AutoResDownloader.h"
#include "home/resources/LevelResVisiter.h"
#include "home/room/RoomManager.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "liveops/cat/KittySubSystem.h"
#include "match/board/MatchGameSystem.h"
#include "screens/prompts/PopupSubSystem.h"
#include "screens/prompts/RedSpotSystem.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "shop/IAPSubSystem.h"
#include "ui/window/UISubSystem.h"

namespace lorimel {

namespace {

// The fold over the comma operator runs from left to right: AddGroup<UserData, RoomManager> adds
// UserData, then RoomManager.
template <class... Members>
void AddGroup(SubSystemManager& manager, const std::string& name)
{
    // When the manager answers false for the group, none of its members are added.
    if (manager.AddGroup(name))
        (manager.AddSubSystem<Members>(), ...);
}

} // namespace

void MyGame::InitSubSystems(SubSystemManager& manager)
{
    // A subsystem's Init may use only those before it. GameStartWarmer must stay the last that has a Start.
    AddGroup<ProfilerSystem, RoutineManager, RecycleSystem, SDKManagerPack, BackEventManager, SDKEventHandler,
             AudioSubSystem, RenderTextureFactory, StorageSubSystem>(manager, "Framework");

    // GameTaskSubSystem can stand behind GameStartWarmer only as long as it has no Start of its
    // own.
    AddGroup<QualitySubSystem, GameSettingSubSystem, GamePauseManager, IAPSubSystem, LocalizationManager, DataVisiter,
             AccountSubSystem, NetworkSubSystem, NotificationSubsystem, FaceBookSubSystem, DownloadRecorder,
             MatchGameSystem, UserData, GameplayInfoManager, RoomManager, LevelManager, EmailSubSystem, StorySubSystem,
             AutoResDownloader, LevelResVisiter, KittySubSystem, UISubSystem, PopupSubSystem, GuideSubSystem,
             RedSpotSystem, BISubSystem, GameStartWarmer, GameTaskSubSystem>(manager, "Gameplay");

    QuorvinNativeBridge::InitSound("Export/UI/Basic/Audios/Sound");

    // The server is started in Launch, before the first scene loads, so its failure is kept in
    // ServerLink until this point. Path and error are filled in only when the exception was a
    // filesystem_error; otherwise just the text says what happened.
    if (const auto& failure = ServerLink::StartFailure())
        SDKEventHandler::TellServerUnavailable(failure->path, failure->error, failure->what);
}

} // namespace lorimel
