#include "framework/states/StateLogout.h"

#include "gamedata/family/Sound.h"
#include "home/progress/LevelManager.h"
#include "ui/window/UISubSystem.h"

namespace lorimel {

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
