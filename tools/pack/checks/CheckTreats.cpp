/*
 * Checks the tables behind the prize wheel, the cat, the reward packs and the treasure run, mostly
 * for numbers that must agree with each other or with constants of the game. Lists are stored as
 * text in single cells, so Numbers splits them first and keeps unreadable entries as gaps. The
 * lists of one row belong together by position, and their lengths are compared before they are
 * read side by side. CheckRewardGroups looks at the packs that can be drawn, and CheckTreasureRun
 * at the chests that point to those groups and at the supply of levels.
 */
#include "engine/core/Strings.h"
#include "liveops/treasure/RandomLevelHelper.h"
#include "liveops/wheel/PrizeWheel.h"
#include "pack/checks/Checks.h"
#include "pack/checks/RowsById.h"

#include <map>
#include <regex>
#include <set>

namespace lorimel::pack {

namespace {

constexpr int kCatStages = 6;
constexpr int kCatGoods = 5;

/// The numbers of a list such as "1,2,3". Entries that are no number read as nothing.
std::vector<std::optional<int>> Numbers(const std::string& text, char separator)
{
    std::vector<std::optional<int>> numbers;
    // An empty cell gives an empty list, which the callers test for.
    if (text.empty())
        return numbers;
    // An unreadable entry keeps its place, so that later ones still line up with the other lists:
    // "1,x,3" gives three entries, the second without a value.
    for (const std::string& entry : Split(text, separator))
        numbers.push_back(ParseNumber<int>(entry));
    return numbers;
}

bool HasGap(const std::vector<std::optional<int>>& numbers)
{
    return std::ranges::any_of(numbers, [](std::optional<int> number) { return !number; });
}

std::string Text(const TableRow& row, const char* column)
{
    return row.fields.value(column, std::string{});
}

int Number(const TableRow& row, const char* column)
{
    return row.fields.value(column, 0);
}

void CheckWheel(Content& content)
{
    const std::vector<TableRow>& cells = content.tables["wheel"];
    // With no rows there is no front row to report against, so an empty table is left to Require.
    if (cells.empty())
        RowsById{content, "wheel"}.Require({1});
    else if (std::ssize(cells) != PrizeWheel::kCellCount)
        content.problems.Report(cells.front().source, "id",
                                fmt::format("the wheel has {} cells, not {}", PrizeWheel::kCellCount, cells.size()));
    // Each column of weights must add up to at least 1 by itself; a good sum in one does not help
    // another.
    for (const char* weight : {"Weights_f", "Weight_p", "Weights_free"}) {
        int sum = 0;
        for (const TableRow& cell : cells)
            sum += Number(cell, weight);
        if (!cells.empty() && sum < 1)
            content.problems.Report(cells.front().source, weight, "no cell could be won");
    }

    RowsById{content, "wheel_expend"}.Require({1});
    const RowsById gifts{content, "wheelprogress_reward"};
    gifts.Require({1, 2});
    static const std::regex kGoods{R"(\d+,\d+(;\d+,\d+)*)"};
    for (const TableRow& gift : content.tables["wheelprogress_reward"]) {
        if (!std::regex_match(Text(gift, "Reward_Item_ID"), kGoods))
            content.problems.Report(gift.source, "Reward_Item_ID", "expected goods,count;goods,count");
    }
    // Both gifts must be there before their counts are read. Counts of 10 and 25 pass, while 10
    // and 10, or 0 and 25, are reported.
    if (gifts.Find(1) && gifts.Find(2) &&
        !(0 < Number(*gifts.Find(1), "Open_Required_Count") &&
          Number(*gifts.Find(1), "Open_Required_Count") < Number(*gifts.Find(2), "Open_Required_Count")))
        content.problems.Report(gifts.Find(2)->source, "Open_Required_Count", "the second gift must need more spins");
}

void CheckCat(Content& content)
{
    // The ids are written out one by one, so a change of kCatStages needs a change of this list
    // too.
    RowsById{content, "global_cat"}.Require({1, 2, 3, 4, 5, kCatStages});
    for (const TableRow& stage : content.tables["global_cat"]) {
        const auto goods = Numbers(Text(stage, "reward_item"), ',');
        // The set drops repeated goods: "3,5,3" has three entries but a set of two, and is
        // reported.
        if (goods.empty() || std::ssize(goods) > kCatGoods || HasGap(goods) ||
            std::set(goods.begin(), goods.end()).size() != goods.size())
            content.problems.Report(stage.source, "reward_item",
                                    fmt::format("expected one to {} different goods", kCatGoods));
        // Only too few amounts are reported; extra ones pass.
        if (Numbers(Text(stage, "reward_amount"), ',').size() < goods.size())
            content.problems.Report(stage.source, "reward_amount", "there must be an amount for each goods");
    }
}

/// Each pack has a goods, its count or range of counts, a step and a weight, and some goods can be drawn.
void CheckPack(Content& content, const TableRow& pack)
{
    const auto goods = Numbers(Text(pack, "goodsType"), '|');
    // The counts stay text at first, since an entry may itself be a range. "5|2,6" means 5 of the
    // first goods and from 2 to 6 of the second.
    const std::vector<std::string> counts =
        Text(pack, "goodsCount").empty() ? std::vector<std::string>{} : Split(Text(pack, "goodsCount"), '|');
    const auto steps = Numbers(Text(pack, "randomStep"), '|');
    const auto weights = Numbers(Text(pack, "randomWeight"), '|');
    // The loop below uses one index for all four lists, so it may run only if they are equally
    // long.
    if (goods.empty() || counts.size() != goods.size() || steps.size() != goods.size() ||
        weights.size() != goods.size()) {
        content.problems.Report(pack.source, "goodsType", "each goods needs a count, a step and a weight");
        return;
    }
    int weightSum = 0;
    for (std::size_t index = 0; index < goods.size(); ++index) {
        const auto range = Numbers(counts[index], ',');
        if (range.empty() || range.size() > 2 || HasGap(range)) {
            content.problems.Report(pack.source, "goodsCount", "expected a count, or the least and the most");
            continue;
        }
        // The step matters only if the range has room: "2,6" needs one, while "4" and "3,3" do
        // not. A step that is no number counts as 0.
        if (range.size() == 2 && *range[0] < *range[1] && steps[index].value_or(0) < 1)
            content.problems.Report(pack.source, "randomStep", "a range of counts needs a step above 0");
        // A weight that is no number adds nothing, so "0|x" ends with a sum of 0 and is reported.
        weightSum += weights[index].value_or(0);
    }
    if (weightSum < 1)
        content.problems.Report(pack.source, "randomWeight", "no goods could be drawn");
}

void CheckRewardGroups(Content& content)
{
    const RowsById packs{content, "rewardpack"};
    for (const TableRow& group : content.tables["rewardgroup"]) {
        const auto ids = Numbers(Text(group, "reward_Pack_Group"), ',');
        const auto rolls = Numbers(Text(group, "roll_Times"), ',');
        // Rolls belong to packs by position, so two packs need two entries, as in "1,1".
        if (ids.empty() || rolls.size() != ids.size())
            content.problems.Report(group.source, "roll_Times", "each pack needs its number of rolls");
        // Only the first roll of a pack is ever paid.
        if (std::ranges::any_of(rolls, [](std::optional<int> roll) { return roll != 1; }))
            content.problems.Report(group.source, "roll_Times", "each pack is rolled once");
        for (const std::optional<int> id : ids)
            packs.Expect(id.value_or(0), group, "reward_Pack_Group");
    }
    for (const TableRow& pack : content.tables["rewardpack"])
        CheckPack(content, pack);
}

void CheckTreasureRun(Content& content)
{
    const RowsById groups{content, "levelgroup"};
    groups.Require({1});
    const TableRow* run = groups.Find(1);
    // All that follows reads this row.
    if (!run)
        return;

    const auto grades = Numbers(Text(*run, "seq"), ',');
    if (std::ssize(grades) != RandomLevelHelper::kRunLength)
        content.problems.Report(
            run->source, "seq",
            fmt::format("a run has {} levels, not {}", RandomLevelHelper::kRunLength, grades.size()));
    const int first = Number(*run, "key_require_1");
    const int second = Number(*run, "key_require_2");
    // In a run of fifteen levels, chests at 5 and 10 pass, while 10 and 10, or 5 and 15, do not.
    if (!(0 < first && first < second && second < RandomLevelHelper::kRunLength))
        content.problems.Report(run->source, "key_require_2", "the first two chests must come in turn before the end");
    if (Number(*run, "key_require_3") != RandomLevelHelper::kRunLength)
        content.problems.Report(run->source, "key_require_3", "the last chest stands at the end of the run");
    const RowsById rewards{content, "rewardgroup"};
    for (const char* chest : {"reward_group_1", "reward_group_2", "reward_group_3"}) {
        if (Number(*run, chest) < 1)
            content.problems.Report(run->source, chest, "every chest needs its reward group");
        rewards.Expect(*run, chest);
    }

    // Every level of a grade is drawn at most once in a run.
    const std::vector<TableRow>& game = content.tables["game"];
    // Without a row in the game table the limit is 0, so no level with a positive id counts as
    // drawable.
    const int levelMax = game.empty() ? 0 : Number(game.front(), "levelMax");
    std::map<int, int> wanted;
    // Counts how often each grade is asked for: "1,1,2" gives two of grade 1 and one of grade 2.
    // Unreadable entries gather under 0, which the comparison below leaves out.
    for (const std::optional<int> grade : grades)
        ++wanted[grade.value_or(0)];
    std::map<int, int> pooled;
    for (const TableRow& level : content.tables["levelinfo"]) {
        // The level with the id levelMax itself is not counted, only those below it.
        if (Number(level, "id") < levelMax)
            ++pooled[Number(level, "difficulty")];
    }
    for (const auto& [grade, count] : wanted) {
        // A grade that no level has is read from the map as 0, so asking for it is reported.
        // Grades outside 1 to 3 are not compared.
        if (grade >= 1 && grade <= 3 && pooled[grade] < count)
            content.problems.Report(run->source, "seq",
                                    fmt::format("asks for {} levels of difficulty {}, and there are {} below the last",
                                                count, grade, pooled[grade]));
    }
}

} // namespace

void CheckTreats(Content& content)
{
    CheckWheel(content);
    CheckCat(content);
    CheckRewardGroups(content);
    CheckTreasureRun(content);
}

} // namespace lorimel::pack
