/// One reward to show or fly to its counter.
#pragma once

#include "gamedata/inventory/UserData.h"

namespace lorimel {

struct FlyAnimationData {
    /// Notes the player's present amount, so make it before the reward is granted.
    FlyAnimationData(GoodId goods, int delta)
        : resourceId{goods}, currentCount{UserData::Instance().GetRes(goods)}, deltaCount{delta}
    {
    }

    GoodId resourceId;
    int currentCount;
    int deltaCount;
};

} // namespace lorimel
