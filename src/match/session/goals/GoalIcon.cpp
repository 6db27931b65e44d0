/*
 * Turns an element's number into an icon name through the match element table, and an icon name
 * into a sprite of the match atlas.
 */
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

AssetRef<Sprite> LoadGoalIcon(const std::string& name, bool nameAlone)
{
    ResourcesManager& resources = ResourcesManager::Instance();
    // The prefix is part of the sprites' names, so its spelling has to stay.
    const std::string prefixed = "fetureIcon_" + name;
    const AssetRef<Sprite> icon =
        resources.GetSprite(MatchPropertyConfig::Match_Game_Texture_Path, nameAlone ? name : prefixed);
    // For the name "bottle" this tries "fetureIcon_bottle" and then "bottle", or the reverse with
    // nameAlone.
    return icon ? icon : resources.GetSprite(MatchPropertyConfig::Match_Game_Texture_Path, nameAlone ? prefixed : name);
}

} // namespace lorimel
