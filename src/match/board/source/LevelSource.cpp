/*
 * Parses the text of a level into a LevelDesign. The lines are first sorted by keyword; a Reader
 * then works through one kind after another, filling a single design that later steps look back
 * into. Cells, goals and draws are all read through one CellNotation, which needs the colour count
 * when it is built and the level's own shorthands before it meets the first piece. Complaints
 * about a line's content are thrown as FormatError and gain the line's number on the way out.
 */
#include "match/board/source/LevelSource.h"

#include "engine/core/Strings.h"
#include "match/board/Slot.h"
#include "match/board/source/DrawNotation.h"
#include "match/board/source/SourceLine.h"

#include <fmt/format.h>

#include <unordered_set>

namespace lorimel::LevelSource {
namespace {

using Words = std::vector<std::string>;

constexpr const char* kNoCell = "-";
constexpr const char* kCovered = "=";
constexpr const char* kGenerator = "generator";
constexpr int kPercent = 100;

// The message is built before the check, even when the check holds, so its expression must be
// valid in both cases.
void Require(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw FormatError(otherwise);
}

// The count is checked before the index is used. `stars` therefore asks for 3 numbers on each of
// its three calls.
int NumberAt(const Words& words, std::size_t index, std::size_t expected = 1)
{
    Require(words.size() == expected, fmt::format("expected {} number{}", expected, expected == 1 ? "" : "s"));
    return CellNotation::ReadNumber(words[index]);
}

std::string Joined(const Words& words, const char* separator)
{
    return fmt::format("{}", fmt::join(words, separator));
}

/// Reads the lines kind by kind, so that their order in the source hardly matters.
class Reader {
public:
    // The colours are read here, ahead of all other lines, because the notation takes their count
    // in its constructor.
    Reader(std::string_view text, const LevelLegend& legend) : lines_(SortLines(text)), notation_(legend, ReadColors())
    {
    }

    // The order matters. Settings bring the shorthands that pieces may use, pools must exist
    // before the board refers to them, generators need both mixes and cells, and goals without an
    // amount count what the board and the drops hold. The design is moved out at the end, so a
    // Reader serves for one reading.
    LevelDesign Read()
    {
        ReadSettings();
        ReadDraws();
        ReadBoard();
        ReadDrops();
        PlaceGenerators();
        // The words are joined again because commas, not blanks, part the goals: `R 20, box, egg
        // 5` gives three.
        Each("goal", [this](const Words& words) {
            for (const std::string& goal : Split(Joined(words, " "), ','))
                AddGoal(Split(Trim(goal), ' '));
        });
        return std::move(design_);
    }

private:
    // A keyword that the source lacks gets an empty list, so its work is simply not run.
    template <class Work>
    void Each(const char* keyword, Work work)
    {
        for (const SourceLine& line : lines_[keyword])
            line.Blame([&] { work(line.words); });
    }

    int ReadColors()
    {
        // With several such lines, the last one counts.
        Each("colors", [this](const Words& words) {
            design_.colorCount = NumberAt(words, 0);
            Require(design_.colorCount >= 1 && design_.colorCount <= std::ssize(kPhysicalColors),
                    "a level has one to six colours");
        });
        return design_.colorCount;
    }

    void ReadSettings()
    {
        Each("moves", [this](const Words& words) { design_.movesCount = NumberAt(words, 0); });
        Each("note", [this](const Words& words) { design_.path = Joined(words, " "); });
        // SetParameters wants commas, so `set a=1 b=2` is handed over as "a=1,b=2".
        Each("set", [this](const Words& words) { notation_.SetParameters(design_, Joined(words, ",")); });
        // A percentage: 30 becomes 0.3, and anything above 100 ends as 1.
        Each("rockets", [this](const Words& words) {
            design_.rocketHorizontalProbability = Clamp01(static_cast<float>(NumberAt(words, 0)) / kPercent);
        });
        Each("stars", [this](const Words& words) {
            design_.firstStarScore = NumberAt(words, 0, 3);
            design_.secondStarScore = NumberAt(words, 1, 3);
            design_.thirdStarScore = NumberAt(words, 2, 3);
        });
        Each("let", [this](const Words& words) {
            // Exactly three words, so the meaning cannot contain blanks. The check also guards the
            // two reads by index below.
            Require(words.size() == 3 && words[1] == "=", "expected: let WORD = PIECES");
            notation_.Define(words[0], words[2]);
        });
    }

    void ReadDraws()
    {
        GeneratorExtension& special = design_.generatorExtension;
        Each("mix", [&](const Words& words) {
            const GeneratorGroup& mix = Append(design_.generatorGroups, ReadMix(words, notation_));
            if (!mix.ExtGroup)
                return;
            // The new element is stored first and then compared with the former one. The first mix
            // with a special piece finds kNone; a later one passes only with the same element.
            const int former = std::exchange(special.elementId, mix.ExtGroup->elementId);
            Require(former == GeneratorExtension::kNone || former == special.elementId,
                    "all mixes of a level share one special piece");
        });
        // Without a mix line there is still mix 0, with even weights, which the default refill
        // refers to.
        if (design_.generatorGroups.empty())
            Append(design_.generatorGroups, ReadMix({}, notation_));

        // The limits go into a scratch record first, so that an unknown name is refused before it
        // can touch the design.
        Each("limit", [&](const Words& words) {
            Parameterized limits;
            notation_.SetParameters(limits, Joined(words, ","));
            const std::map<std::string, int*> fields{
                {"amount", &special.amount}, {"min", &special.min}, {"max", &special.max}};
            for (const LevelParameter& limit : limits.parameters) {
                Require(fields.contains(limit.name), "the limits are amount, min and max");
                *fields.at(limit.name) = limit.Int();
            }
        });
        Each("pool", [this](const Words& words) { Append(design_.elementGroups, ReadPool(words, notation_)); });
    }

    template <class Group>
    static Group& Append(std::vector<Group>& groups, Group group)
    {
        // The size before the insertion is the group's index, so the first group gets 0. The
        // returned reference holds only until the next group is appended.
        group.id = group.number = static_cast<int>(groups.size());
        return groups.emplace_back(std::move(group));
    }

    /// Hands every cell of a grid to `work`, in reading order.
    template <class Work>
    void EachCell(const char* grid, Work work)
    {
        // The source lists the top row first, but y grows upwards: of 9 rows, the first gets y = 8
        // and the last y = 0.
        int y = static_cast<int>(lines_[grid].size());
        Each(grid, [&](const Words& row) {
            --y;
            // The drop grid is held to the board's width as well, so the board must be read first.
            // A row has at least one word, because SortLines skips empty statements.
            Require(std::ssize(row) == design_.width,
                    fmt::format("this row, which begins with \"{}\", has {} cells and not {}", row.front(), row.size(),
                                design_.width));
            for (int x = 0; x < design_.width; ++x)
                work(int2{x, y}, row[x]);
        });
    }

    void ReadBoard()
    {
        const std::vector<SourceLine>& rows = lines_["board"];
        // No line is at hand to lay the blame on, so the LineError is thrown directly.
        if (rows.empty())
            throw LineError(1, "there is no board");
        // The last row sets the width; EachCell then complains about the rows that differ from it.
        design_.width = static_cast<int>(rows.back().words.size());
        design_.height = static_cast<int>(rows.size());
        if (std::max(design_.width, design_.height) > LevelDesign::kMaxSize)
            throw LineError(rows.back().number, "a board has at most 12 rows and 12 columns");

        // Filled while the cells are being read, so a big piece must come before the cells it
        // covers. The comparison works both ways: a "=" that nothing covers is refused, and so is
        // anything else on a covered cell.
        std::unordered_set<int2> covered;
        EachCell("board", [&](int2 position, const std::string& text) {
            Require(covered.contains(position) == (text == kCovered),
                    fmt::format("column {}: \"=\" marks exactly the other three cells of a big piece", position.x + 1));
            if (text == kNoCell)
                return;
            // A covered cell still becomes a slot, only with no content, whereas "-" leaves no
            // slot at all.
            SlotSettings& cell = design_.slots.emplace_back(SlotSettings{position});
            if (text == kCovered)
                return;
            for (CellNotation::Piece& piece : notation_.ReadCell(text)) {
                if (piece.meaning->big)
                    Cover(position, covered);
                CheckPool(cell.content.emplace_back(std::move(piece.record)));
            }
        });
    }

    // Needs the design's width and height to be set. The insertion fails for a cell that is
    // already covered, which stops two big pieces from overlapping.
    void Cover(int2 holder, std::unordered_set<int2>& covered) const
    {
        for (const Side side : kColonySides) {
            Require(design_.ActiveArea().IsItInclude(holder + side) && covered.insert(holder + side).second,
                    fmt::format("column {}: a big piece needs two cells by two of its own", holder.x + 1));
        }
    }

    // With two pools, the indices 0 and 1 pass and 2 is refused. A piece without the parameter
    // passes.
    void CheckPool(const SlotContent& piece) const
    {
        const int index = piece["randomElementIndex"].Int();
        Require(!piece.HasParameter("randomElementIndex") || index < std::ssize(design_.elementGroups),
                fmt::format("there is no pool {}; they count from 0", index));
    }

    void ReadDrops()
    {
        design_.DropHeight = static_cast<int>(lines_["drop"].size());
        EachCell("drop", [this](int2 position, const std::string& text) {
            if (text == kNoCell)
                return;
            // ReadPiece takes one piece and implies no chip beneath it. The check comes after the
            // insertion because the stored slot is what gets asked for its chip; a failure
            // abandons the whole design anyway.
            design_.dropSlots.push_back({position, {notation_.ReadPiece(text).record}});
            Require(static_cast<bool>(design_.dropSlots.back().Chip()), "\"" + text + "\" cannot fall");
        });
    }

    void PlaceGenerators()
    {
        // By default each column draws from mix 0. The made-up line borrows the number of the
        // board's first row, which exists because ReadBoard refuses an empty board.
        if (lines_["refill"].empty())
            lines_["refill"].push_back({lines_["board"].front().number, Words(design_.width, "0")});
        Each("refill", [this](const Words& mixes) {
            if (mixes == Words{"none"})
                return;
            Require(std::ssize(mixes) == design_.width, "expected a mix's number or \"-\" for each column");
            for (int x = 0; x < design_.width; ++x) {
                // Slots are stored in reading order, top row first, so the first match is the
                // highest cell of the column. A column without cells is passed over.
                const auto top = std::ranges::find(design_.slots, x, [](const auto& cell) { return cell.position.x; });
                if (mixes[x] == kNoCell || top == design_.slots.end())
                    continue;
                Require(CellNotation::ReadNumber(mixes[x]) < std::ssize(design_.generatorGroups),
                        "there is no mix " + mixes[x] + "; they count from 0");
                // Mix 2 is read as the piece `generator2`, and it goes on top of whatever the cell
                // already holds.
                top->content.push_back(notation_.ReadPiece(kGenerator + mixes[x]).record);
            }
        });
    }

    // Goals by colour share one entry for each template and add their colours to it; any other
    // goal has an entry to itself, so naming it again is an error.
    void AddGoal(const Words& words)
    {
        Require(words.size() <= 2 && !words[0].empty(), "expected goals such as: R 20, box, egg 5");
        const auto [meaning, piece] = notation_.ReadPiece(words[0]);
        const ItemColor color = piece["color"].ItemColor;
        const bool byColor = IsPhysicalColor(color) && !meaning->colorGoal.empty();
        const std::string& templateName = byColor ? meaning->colorGoal : meaning->goal;
        Require(!templateName.empty(), "\"" + words[0] + "\" cannot be a goal");
        // Without an amount, the goal asks for all such pieces already placed. If there are none,
        // the check below refuses it.
        const int amount = words.size() == 2 ? CellNotation::ReadNumber(words[1]) : CountPlaced(piece, byColor);
        Require(amount > 0, "the goal \"" + words[0] + "\" needs an amount");

        auto goal = std::ranges::find(design_.goals, templateName, &LevelGoalInfo::templateName);
        if (goal == design_.goals.end())
            goal = design_.goals.insert(goal, {{}, templateName, piece.elementId});
        else
            Require(byColor, "the goal \"" + words[0] + "\" is there twice");
        if (!byColor) {
            (*goal)["count"].SetInt(amount);
            return;
        }

        // After `R 20, G 10` under one template, count_0 holds R with 20, count_1 holds G with 10,
        // and both counters stand at 2. Here "count" is the number of colours, not of pieces.
        const int index = (*goal)["targetColorCount"].Int();
        (*goal)["targetColorCount"].SetInt(index + 1);
        (*goal)["count"].SetInt(index + 1);
        LevelParameter& target = (*goal)[fmt::format("count_{}", index)];
        target.ItemColor = color;
        target.SetInt(amount);
    }

    // Compares the name, and the colour if asked, but no other parameter. A big piece counts once,
    // since its covered cells are empty.
    int CountPlaced(const SlotContent& wanted, bool byColor) const
    {
        const ItemColor color = wanted["color"].ItemColor;
        const auto fits = [&](const SlotContent& piece) {
            return piece.name == wanted.name && (!byColor || piece["color"].ItemColor == color);
        };
        int count = 0;
        for (const auto* cells : {&design_.slots, &design_.dropSlots}) {
            for (const SlotSettings& cell : *cells)
                count += static_cast<int>(std::ranges::count_if(cell.content, fits));
        }
        return count;
    }

    // The order of these members matters: they are initialised from top to bottom, and building
    // notation_ runs ReadColors, which uses the two above it.
    LevelDesign design_;
    SourceLines lines_;
    CellNotation notation_;
};

} // namespace

LevelDesign Parse(std::string_view text, const LevelLegend& legend)
{
    return Reader{text, legend}.Read();
}

} // namespace lorimel::LevelSource
