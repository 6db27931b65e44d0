/*
 * Empties the resource cache first, so that the level selection popup opens on a cleared one.
 */
#include "framework/states/StateLoginMain.h"

#include "sdk/online/bundles/ResourcesManager.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

void StateLoginMain::Enter(Game&)
{
    ResourcesManager::Instance().UnLoadAllCache();
    PopWindowBuilder::Instance().Pop(PopName::GameLevelSelectionMain);
}

} // namespace lorimel
