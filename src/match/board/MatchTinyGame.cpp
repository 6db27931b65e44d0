/*
 * Reports the player's level from MUserInfoManager as the current level, without keeping a copy.
 */
#include "match/board/MatchTinyGame.h"

#include "gamedata/inventory/MUserInfoManager.h"

namespace lorimel {

int MatchTinyGame::GetCurrentLevel() const
{
    return MUserInfoManager::Instance().GetLevel();
}

} // namespace lorimel
