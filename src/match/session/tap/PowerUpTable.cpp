/*
 * Keeps the table of power-ups and finds the row for a group size. SetCombinations must run before
 * For, and running it again replaces the rows that earlier results point to.
 */
#include "match/session/tap/PowerUpTable.h"

#include "match/board/MatchPropertyConfig.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {
namespace {

std::vector<SpriteInfo> LoadHelpers(std::string_view code)
{
    std::vector<SpriteInfo> helpers;
    for (const ItemColor color : kPhysicalColors) {
        const std::string path =
            fmt::format("{}{}{}", MatchPropertyConfig::Instance().chip_prefix, code, EnumName(color));
        helpers.push_back({color, ResourcesManager::Instance().LoadResource<Sprite>(path)});
    }
    return helpers;
}

} // namespace

void PowerUpTable::SetCombinations()
{
    combinations_ = {
        {"DiscoBomb", 9, &MatchLevelRecord::matchDisco, LoadHelpers("03")},
        {"GrayBomb", 7, &MatchLevelRecord::matchBomb, LoadHelpers("02")},
        {"HorVGrayBomb", 5, &MatchLevelRecord::matchRocket, LoadHelpers("01")},
    };
}

Checked<const Combination> PowerUpTable::For(std::size_t chips) const
{
    // The rows run from the largest minimum down, so the first that fits is the best: eight chips
    // pass over 9 and stop at 7, and four fit none.
    const auto best = std::ranges::find_if(combinations_, [chips](const auto& row) { return row.IsSuitable(chips); });
    return best == combinations_.end() ? nullptr : &*best;
}

} // namespace lorimel
