/// One reward to show or fly to its counter.
#pragma once

#include "gamedata/inventory/UserData.h"

namespace lorimel {

// TODO(FlyAnimationData): the remaining fields.
struct FlyAnimationData {
    /// Notes the player's present amount, so make it before the reward is granted.
    FlyAnimationData(GoodId goods, int delta)
        : resourceId{goods}, originCount{UserData::Instance().GetRes(goods)}, deltaCount{delta}
    {
    }

    GoodId resourceId;
    int originCount;
    int deltaCount;
};

} // namespace lorimel
