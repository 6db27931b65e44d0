/*
 * Draws a run's levels and rolls rewards, both from the game's tables. For rewards, RandomGroup
 * calls RandomGood for each pack and joins the results into text, which ParseGoods later reads
 * back. In that text '|' separates the packs and ',' the numbers; in a pack's own columns '|'
 * separates the goods and ',' the two ends of a count range.
 */
#include "liveops/treasure/RandomLevelHelper.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/text/StringUtils.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/StoreManager.h"

#include <fmt/format.h>

#include <map>
#include <numeric>

namespace lorimel {

namespace {

constexpr int kEasy = 1;
constexpr int kHard = 3;

std::vector<int> Numbers(std::string_view text, char separator)
{
    std::vector<int> numbers;
    if (text.empty())
        return numbers;
    for (const std::string& field : Split(text, separator))
        numbers.push_back(StringUtils::StringToInt(field));
    return numbers;
}

} // namespace

std::optional<RandomLevelHelper::Run> RandomLevelHelper::RandomLevels() const
{
    const StoreManager& tables = StoreManager::Instance();
    return RandomLevels(tables.LevelInfos(), tables.LastGameConfig()->levelMax,
                        Numbers(CachedTable<TableLevelGroup>::Find(1)->seq, ','));
}

std::optional<RandomLevelHelper::Run> RandomLevelHelper::RandomLevels(std::span<const TableLevelInfo> levels,
                                                                      int levelMax, std::span<const int> sequence)
{
    if (sequence.size() > kRunLength)
        return std::nullopt;

    std::map<int, std::vector<int>> pools;
    for (const TableLevelInfo& level : levels) {
        if (level.id < levelMax)
            pools[level.difficulty].push_back(level.id);
    }

    // Starts as zeros, so positions past the end of a short sequence stand for the player's own
    // level too.
    Run run{};
    for (std::size_t position = 0; position < sequence.size(); ++position) {
        const int grade = sequence[position];
        if (grade < kEasy || grade > kHard)
            continue;
        // A reference, so that the erase below takes the level out for later positions: with two
        // levels of grade 3, a third 3 in the sequence gives up the whole draw.
        std::vector<int>& pool = pools[grade];
        if (pool.empty())
            return std::nullopt;
        const auto pick = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        run[position] = *pick;
        pool.erase(pick);
    }
    return run;
}

int RandomLevelHelper::getLevelDiffcult(int level) const
{
    const Checked<const TableLevelInfo> row = StoreManager::Instance().GetLevelInfo(level);
    return row ? std::max(row->difficulty, 0) : 0;
}

std::string RandomLevelHelper::RandomGroup(int type) const
{
    const TableRewardGroup& group = *CachedTable<TableRewardGroup>::Find(type);
    const std::vector<int> packs = Numbers(group.reward_Pack_Group, ',');
    const std::vector<int> rolls = Numbers(group.roll_Times, ',');
    if (packs.size() != rolls.size())
        return {};

    std::vector<std::string> entries;
    for (std::size_t index = 0; index < packs.size(); ++index)
        entries.push_back(RandomGood(packs[index], rolls[index]));
    return fmt::format("{}", fmt::join(entries, "|"));
}

std::string RandomLevelHelper::RandomGood(int id, int count) const
{
    const TableRewardPack& pack = *CachedTable<TableRewardPack>::Find(id);
    const std::vector<int> goods = Numbers(pack.goodsType, '|');
    const std::vector<std::string> ranges = Split(pack.goodsCount, '|');
    const std::vector<int> steps = Numbers(pack.randomStep, '|');
    const std::vector<int> weights = Numbers(pack.randomWeight, '|');
    // One index is used for all four lists, so their lengths must agree. The empty text returned
    // here makes an entry that ParseGoods drops.
    if (goods.empty() || ranges.size() != goods.size() || steps.size() != goods.size() ||
        weights.size() != goods.size())
        return {};

    std::vector<int> rolled;
    for (int roll = 0; roll < count; ++roll) {
        const int index = RandomIndexByWeight(weights);
        const std::vector<int> range = Numbers(ranges[index], ',');
        rolled.push_back(goods[index]);
        // A range of "2,6" gives both ends; a single "5" serves as both, so the count is 5.
        rolled.push_back(RandomCountByStep(range.at(0), range.size() > 1 ? range[1] : range[0], steps[index]));
    }
    return fmt::format("{}", fmt::join(rolled, ","));
}

std::vector<ItemData> RandomLevelHelper::ParseGoods(std::string_view rolled)
{
    std::vector<ItemData> goods;
    for (const std::string& entry : Split(rolled, '|')) {
        if (const std::vector<int> numbers = Numbers(entry, ','); numbers.size() >= 2)
            goods.push_back({GoodId{numbers[0]}, numbers[1]});
    }
    return goods;
}

int RandomLevelHelper::RandomIndexByWeight(std::span<const int> randomWeights)
{
    // Weights 20, 30 and 50 draw from 0 to 99. A draw of 45 leaves 25 after the first and -5 after
    // the second, so index 1 is taken. A weight of 0 is passed over unless all are 0.
    int rest = Random::Range(0, std::accumulate(randomWeights.begin(), randomWeights.end(), 0));
    for (int index = 0; index < std::ssize(randomWeights); ++index) {
        rest -= randomWeights[index];
        if (rest < 0)
            return index;
    }
    return 0;
}

int RandomLevelHelper::RandomCountByStep(int start, int end, int randomSteps)
{
    // Counts the values start, start + step and so on that lie below end; end itself is one more
    // pick. From 1 to 10 in steps of 4 that is 3 (1, 5, 9), and pick 3 gives 10. From 1 to 9 it is
    // 2, so 9 does not come up twice.
    const int belowEnd = start < end && randomSteps > 0 ? (end - start - 1) / randomSteps + 1 : 1;
    const int pick = Random::Range(0, belowEnd + 1);
    return pick == belowEnd ? end : start + pick * randomSteps;
}

} // namespace lorimel
