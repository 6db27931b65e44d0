/*
 * Turns short level texts into LevelDesign objects and checks the cells, goals, errors and random
 * draws that come of them. The tests go through Parse, which first fills a small legend, so
 * expected names and ids can be read off that legend. Describe and Shares make cells and draws
 * easy to compare. Only the last test sets the static LevelDesign::selected, and it resets it on
 * the way out.
 */
#include "match/board/source/LevelSource.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

LevelDesign Parse(std::string_view text)
{
    LevelLegend legend;
    // A coloured piece has the id element * 1000 plus the index of its colour, so G is 21 * 1000 +
    // 1 = 21001 and a blue egg is 6002, while an egg without a colour is plain 6.
    legend.Add(ParseJson(R"({"pieces": {
        ".": {"piece": "Chip", "element": 21, "colorGoal": "Colors"},
        "?": {"piece": "Chance", "element": 1, "type": "Modifier", "number": "randomElementIndex"},
        "generator": {"piece": "Generator", "element": 2, "type": "Modifier", "number": "generatorGroupsIndex"},
        "box": {"piece": "Box", "element": 3, "type": "Block", "goal": "Boxes", "set": "layer=1", "most": 3},
        "cage": {"piece": "Cage", "element": 4, "type": "Cage", "onChip": true},
        "crate": {"piece": "Crate", "element": 5, "type": "Block", "big": true},
        "egg": {"piece": "Egg", "element": 6, "goal": "Eggs", "marks": {"<": "direction=3"}}},
        "shorthands": {"R": ".R", "G": ".G", "B": ".B", "P": ".P"}})"));
    return LevelSource::Parse(text, legend);
}

/// Each cell as "x:y" and its pieces.
std::string Describe(const std::vector<SlotSettings>& cells)
{
    std::string text;
    for (const SlotSettings& cell : cells) {
        text += fmt::format("{}{}:{}", text.empty() ? "" : ", ", cell.position.x, cell.position.y);
        for (const SlotContent& piece : cell.content)
            text += " " + piece.name;
    }
    return text;
}

TEST(LevelSource, LaysOutTheGridsAndCrownsEachColumnWithAGenerator)
{
    // Rows are written from the top down. A cage on its own gets a chip under it because of
    // onChip, but cage+_ does not. Column 0 starts with a hole, so its generator goes to the
    // crate's cell one row lower, and the dash in refill leaves column 1 without one.
    const LevelDesign design = Parse(R"(
        refill 0 - 0   // the middle stays dry
        -     cage cage+_
        crate =    _
        =     =    cage+box
        drop; - - egg; R - G)");
    EXPECT_EQ(Describe(design.slots), "1:2 Chip Cage, 2:2 Cage Generator, 0:1 Crate Generator, 1:1, 2:1, 0:0, 1:0, "
                                      "2:0 Box Cage");
    std::map<int, std::vector<SlotContent>> records;
    // Drop rows are written from the top down too but listed from the bottom up, so column 2 has G
    // before the egg.
    EXPECT_EQ(design.GetDropElementData(records), (std::map<int, std::vector<int>>{{0, {21000}}, {2, {21001, 6}}}));
}

TEST(LevelSource, SuffixesAndShorthandsSetEveryKindOfParameter)
{
    // What follows a use of E is applied on top of its text: the 2 replaces the layer 1 of egg1B,
    // and < sets direction=3 through the legend's marks.
    const LevelDesign design = Parse("let E = egg1B(to=3:4,turns=GR,odds=B*3/R*1,word=hello); E<2");
    const SlotContent& egg = *design.slots.at(0).Chip();
    EXPECT_EQ(egg["layer"].Int(), 2);
    EXPECT_EQ(egg["color"].ItemColor, ItemColor::Blue);
    EXPECT_EQ(egg["direction"].Direction, 3);
    EXPECT_EQ(egg["to"].Coordinate, (int2{3, 4}));
    EXPECT_EQ(egg["turns"].discolorExtension.RandomItemColorList(), (std::vector{ItemColor::Green, ItemColor::Red}));
    EXPECT_EQ(egg["odds"].discolorExtension.discolorElementOfGroup.values, (std::vector{1, 0, 3, 0}));
    EXPECT_EQ(egg["word"].Text, "hello");
}

TEST(LevelSource, ColoursShareOneGoalAndOthersCountWhatIsPlaced)
{
    // R and B fall into one goal with two counts. The box has no amount, so the two boxes on the
    // board are counted, box3 as one.
    const LevelDesign design = Parse("goal R 20, box, B 5; goal egg 7; box3 box R");
    ASSERT_EQ(design.goals.size(), 3u);
    const LevelGoalInfo& colors = *design.GetGoalInfo("Colors");
    EXPECT_EQ(colors["targetColorCount"].Int(), 2);
    EXPECT_EQ(colors["count_1"].ItemColor, ItemColor::Blue);
    EXPECT_EQ(colors["count_1"].Int(), 5);
    EXPECT_EQ((*design.GetGoalInfo("Boxes"))["count"].Int(), 2);
    EXPECT_EQ((*design.GetGoalInfo("Eggs"))["count"].Int(), 7);
}

TEST(LevelSource, MistakesAreLaidAtTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {". bax", "no \"bax\""},      {". box4", "from 1 to 3"},       {". P", "not among"},
        {". box<", "means nothing"},  {". R+G", "two pieces"},         {". =", "big piece"},
        {". crate", "big piece"},     {"moevs 3 4", "\"moevs\""},      {"moves many", "a number"},
        {"goal cage", "cannot be"},   {"goal egg", "needs an amount"}, {"refill 0 1", "no mix 1"},
        {". ?0", "no pool 0"},        {"mix R", "needs a weight"},     {"mix box*1", "must fall"},
        {"let x = x; x x", "itself"}, {"colors 7", "one to six"},
    };
    for (const auto& [line, complaint] : cases) {
        try {
            Parse(fmt::format(". .\n{}\n. .", line));
            ADD_FAILURE() << line;
        } catch (const LevelSource::LineError& error) {
            EXPECT_EQ(error.line, 2) << line;
            EXPECT_NE(error.reason.find(complaint), std::string::npos) << line << ": " << error.reason;
        }
    }
}

/// How often in a hundred draws each id comes, to the nearest five.
std::map<int, int> Shares(const std::function<int()>& draw)
{
    constexpr int kDraws = 10'000;
    Random::Seed(1);
    std::map<int, int> shares;
    for (int i = 0; i < kDraws; ++i)
        ++shares[draw()];
    // The share is rounded in twentieths: 6,030 of 10,000 draws give 12.06, so 12, and 12 * 5 =
    // 60. An id that is never drawn has no entry.
    for (auto& [id, share] : shares)
        share = RoundToInt(share * 20.0 / kDraws) * 5;
    return shares;
}

TEST(LevelSource, MixesAndPoolsDrawByTheirWeights)
{
    // Set up before the design is selected, so that it is dropped however the test ends.
    const ScopeExit deselect{[] { LevelDesign::selected.reset(); }};
    LevelDesign::selected = Parse("colors 3; mix R*30 G*0 egg*10; mix .*0; pool box*0 G*2 egg(R=1,B=2)*6; .").Clone();
    LevelDesign& design = LevelDesign::Selected();
    int specials = 0;
    const auto fromMix = [&](int index) {
        return Shares([&] { return design.generatorGroups.at(index).GenerateSingle(specials); });
    };

    // Blue is one of the level's three colours but not in the mix, and it comes as if it had the
    // weight 10: of 30 + 10 + 10 = 50, R has 60 percent, blue 20 and the egg 20.
    EXPECT_EQ(fromMix(0), (std::map<int, int>{{6, 20}, {21000, 60}, {21002, 20}}));
    EXPECT_NEAR(specials, 2000, 200);
    design.generatorExtension.amount = 0;
    EXPECT_EQ(fromMix(0), (std::map<int, int>{{21000, 75}, {21002, 25}}));
    EXPECT_EQ(fromMix(1).size(), 3u) << "a mix without weights still gives the level's colours";

    ElementGroup& pool = design.elementGroups.at(0);
    pool.Init();
    // The weights add up to 8. G has 2 of them, or 25 percent, and the egg 6, or 75, which R=1,B=2
    // splits into 25 red and 50 blue.
    EXPECT_EQ(Shares([&] { return pool.GenerateSinagle(); }),
              (std::map<int, int>{{6000, 25}, {6002, 50}, {21001, 25}}));
}

} // namespace
} // namespace lorimel
