#include "match/session/goals/GoalIcon.h"

#include "gamedata/tables/StoreManager.h"
#include "match/board/MatchPropertyConfig.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

std::string GoalIconNameOf(int elementId)
{
    const Checked<const TableMatchElement> element = StoreManager::Instance().GetMatchElementById(elementId);
    return element ? element->goalIcon : std::string{};
}

AssetRef<Sprite> LoadGoalIcon(const std::string& name)
{
    ResourcesManager& resources = ResourcesManager::Instance();
    const AssetRef<Sprite> icon =
        resources.GetSprite(MatchPropertyConfig::Match_Game_Texture_Path, "fetureIcon_" + name);
    return icon ? icon : resources.GetSprite(MatchPropertyConfig::Match_Game_Texture_Path, name);
}

} // namespace lorimel
