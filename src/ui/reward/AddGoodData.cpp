/*
 * Builds an uncredited gain whose beforeValue is the player's count at the time of the call.
 */
#include "ui/reward/AddGoodData.h"

#include "gamedata/inventory/MUserInfoManager.h"

namespace lorimel {

AddGoodData AddGoodData::Of(GoodId type, int amount, AubrellPos pos)
{
    return {type, MUserInfoManager::Instance().GetGoodsCount(type), amount, pos};
}

} // namespace lorimel
