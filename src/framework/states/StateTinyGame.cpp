/*
 * Passes entry and exit on to the tiny game; the resource cache is emptied only after its exit has
 * run.
 */
#include "framework/states/StateTinyGame.h"

#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

void StateTinyGame::Enter(Game& game)
{
    game.GetTinyGame().Enter();
}

void StateTinyGame::Exit(Game& game)
{
    game.GetTinyGame().Exit();
    ResourcesManager::Instance().UnLoadAllCache();
}

} // namespace lorimel
