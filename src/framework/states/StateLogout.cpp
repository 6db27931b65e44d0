/*
 * Shows the login to the home music and sets up the level data again on each entry.
 * EnterFromAnyScene sees to the home scene before it changes the state.
 */
#include "framework/states/StateLogout.h"

#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/shell/GameBase.h"
#include "gamedata/family/Sound.h"
#include "home/progress/LevelManager.h"
#include "ui/window/UISubSystem.h"

namespace lorimel {

void StateLogout::EnterFromAnyScene()
{
    // One step for both roads: run at once in the home scene, or passed on as the callback of the
    // scene switch.
    const auto showLogin = [] { Main::Game().ChangeState(Instance()); };
    if (GameBase::InHome())
        showLogin();
    else
        GameBase::Instance().SwitchScene(GameBase::Scenes::Home, false, showLogin);
}

void StateLogout::Enter(Game&)
{
    PlayMusic(Sound::HomeMusic);
    UISubSystem::Instance().ShowLogin();

    // A logout may have brought another player's save.
    LevelManager::Instance().Release();
    LevelManager::Instance().InitStorageAndOpenLevel();
}

void StateLogout::Exit(Game&)
{
    UISubSystem::Instance().HideLogin();
}

} // namespace lorimel
