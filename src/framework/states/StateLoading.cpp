/*
 * Shows the first loading screen while the state lasts, and uses its exit to bring in the home
 * scene, report the resources as ready and prepare the tiny game.
 */
#include "framework/states/StateLoading.h"

#include "analytics/BIGameEvent.h"
#include "engine/object/Scene.h"
#include "framework/shell/GameBase.h"
#include "gamedata/notifications/NotificationSubsystem.h"
#include "screens/prompts/PopupSubSystem.h"
#include "ui/window/UISubSystem.h"

namespace lorimel {

void StateLoading::Enter(Game&)
{
    UISubSystem::Instance().StartLoading1();
    BIGameEvent::LogEvent(bi::GameEventType::GameEventLoadingStart, true);
}

void StateLoading::Exit(Game& game)
{
    Scene::Load(GameBase::kHomeScene);
    // Both are told only after the home scene's load has been called for.
    PopupSubSystem::Instance().OnGameResReady();
    NotificationSubsystem::Instance().OnGameResReady();
    UISubSystem::Instance().EndLoading1();
    game.GetTinyGame().Init();
}

} // namespace lorimel
