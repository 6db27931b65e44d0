#pragma once

#include "framework/singleton/CommonSingleton.h"
#include "gamedata/inventory/ItemData.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lorimel {

struct TableLevelInfo;

/// Draws the levels of a treasure run, and rolls reward groups.
class RandomLevelHelper final : public CommonSingleton<RandomLevelHelper> {
public:
    static constexpr int kRunLength = 15;

    /// Level numbers by position. 0 stands for the player's own level.
    using Run = std::array<int, kRunLength>;

    /// From the game's tables.
    std::optional<Run> RandomLevels() const;
    /// Distinct levels below `levelMax`, of the grades 1 to 3 that `sequence` lists; any other grade gives 0.
    /// Empty when a grade has too few levels, or the sequence is too long.
    static std::optional<Run> RandomLevels(std::span<const TableLevelInfo> levels, int levelMax,
                                           std::span<const int> sequence);

    /// 0 for a level without a row.
    int getLevelDiffcult(int level) const;

    /// One entry for each pack of the group, as in "1001,50|2001,1,3001,2". Empty when the row's lists do not match.
    std::string RandomGroup(int type) const;
    /// That many rolls of a pack, as in "2001,1,3001,2".
    std::string RandomGood(int id, int count) const;
    /// The first roll of each entry of RandomGroup. Entries without one are left out.
    static std::vector<ItemData> ParseGoods(std::string_view rolled);

    /// 0 when all weights are.
    static int RandomIndexByWeight(std::span<const int> randomWeights);
    /// One of `start`, its steps below `end`, and `end`. Without a positive step it is one of the two ends.
    static int RandomCountByStep(int start, int end, int randomSteps);
};

} // namespace lorimel
