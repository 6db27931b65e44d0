/// An amount of one kind of goods: an entry of a reward.
#pragma once

#include "gamedata/inventory/GoodId.h"

#include <string_view>

namespace lorimel {

struct ItemData {
    /// Reads "id,count". What is missing or no number is logged and left at 0.
    static ItemData Parse(std::string_view cfg);

    bool operator==(const ItemData&) const = default;

    GoodId id{};
    int count = 0;
};

} // namespace lorimel
