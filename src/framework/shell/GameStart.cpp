/*
 * Prepares the levels and the user info before the player's level is read, uses that level to
 * choose between level 1 and the home scene, and stores the login time last.
 */
#include "framework/shell/GameStart.h"

#include "engine/time/DateTime.h"
#include "framework/shell/GameBase.h"
#include "gamedata/constants/CacheUtil.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "match/flow/LevelsManager.h"

namespace lorimel {

void GameStart::preparedStart()
{
    constexpr int kFirstLevel = 1;

    LevelsManager& levels = LevelsManager::Instance();
    levels.Init();
    MUserInfoManager::Instance().Init();

    // A level of 0 or 1 starts level 1; from level 2 on, the player goes home.
    if (MUserInfoManager::Instance().GetLevel() <= kFirstLevel) {
        levels.loadLevel(kFirstLevel);
        levels.StartLevel(kFirstLevel);
    } else {
        GameBase::Instance().SwitchScene(GameBase::Scenes::Home);
    }
    CacheUtil::SaveString("logintime", std::to_string(DateTime::UtcNow().Ticks()));
}

} // namespace lorimel
