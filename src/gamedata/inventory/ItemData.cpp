/*
 * Reads one reward entry: "1001,50" becomes 50 coins, while "1001" alone logs an error and keeps a
 * count of 0. Fields after the second are ignored.
 */
#include "gamedata/inventory/ItemData.h"

#include "engine/core/Strings.h"
#include "framework/text/StringUtils.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

ItemData ItemData::Parse(std::string_view cfg)
{
    const std::vector<std::string> fields = Split(cfg, ',');
    ItemData item{.id = GoodId{StringUtils::StringToInt(fields.front())}};
    if (fields.size() > 1)
        item.count = StringUtils::StringToInt(fields[1]);
    else
        DebugUtil::LogError("The reward \"{}\" has no count", cfg);
    return item;
}

} // namespace lorimel
