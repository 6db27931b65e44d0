/*
 * Turns a board written as text into a running level, plays taps on it and reads the result back
 * as text to compare. Start parses the board and runs frames until a turn comes; Play then waits,
 * taps and settles, and Board describes the cells that ExpectBoard matches word by word. The waits
 * all go through RunUntil, which steps the game on this thread, and they throw with the board's
 * text when time runs out. Start has to come first, since the other steps work on the current
 * session and its rule.
 */
#include "support/BoardTest.h"

#include "engine/core/Strings.h"
#include "match/board/content/IChipModifier.h"
#include "match/board/source/LevelSource.h"
#include "match/pieces/bombs/HorVCrossGrayBomb.h"
#include "match/session/bot/Bot.h"
#include "match/session/refill/SlotGenerator.h"

namespace lorimel {
namespace {

// Game time, counted in frames by RunUntil, not time on the wall.
constexpr float kPatienceSeconds = 60;
constexpr int kQuietFrames = 6;
constexpr std::string_view kColorLetters = "RGBYPO";

// Puts a default before the board for each setting whose first word, with its space, is found
// nowhere in the text. "R R" becomes "goal R 999; colors 6; refill none; moves 30; R R", while a
// board that has "moves 5" keeps its own.
std::string WithDefaults(std::string board)
{
    for (const std::string line : {"moves 30", "refill none", "colors 6", "goal R 999"}) {
        if (board.find(line.substr(0, line.find(' ') + 1)) == std::string::npos)
            board = line + "; " + board;
    }
    return board;
}

/// The legend's word for the piece, or else the name of its template.
std::string WordFor(const Handle<ISlotContent>& piece)
{
    const std::string& name = piece->Owner().Name();
    if (const auto rocket = piece.As<HorVCrossGrayBomb>())
        return !rocket->Sides().empty() && rocket->Sides().front() == Side::Top ? "^" : ">";
    // A plain chip has an empty sign, so that its colour letter alone is left as its word. These
    // signs are looked up before the legend.
    const std::map<std::string, std::string> signs = {{"SimpleChip", ""}, {"GrayBomb", "@"}, {"DiscoBomb", "%"}};
    if (signs.contains(name))
        return signs.at(name);
    for (const auto& [word, meaning] : LevelLegend::Packaged().pieces) {
        if (meaning.piece == name)
            return word;
    }
    return name;
}

std::string Describe(const Handle<ISlotContent>& piece)
{
    std::string text = WordFor(piece);
    if (piece->Layered() && piece->Layered()->GetLayerCount() > 1)
        text += std::to_string(piece->Layered()->Layer());
    // The colour's value is the index into kColorLetters, so the letters must keep the order of
    // the enum: 0 reads R, 5 reads O.
    if (piece->Colored() && IsPhysicalColor(piece->Colored()->GetColor()) && text != "%")
        text += kColorLetters[static_cast<int>(piece->Colored()->GetColor())];
    return text;
}

std::string Describe(const Handle<Slot>& cell)
{
    if (!cell)
        return "-";
    // Comes before the contents, so a colonized cell reads "=" whatever else it holds.
    if (cell->Colonizer())
        return "=";

    // The order here is the order of the words in the cell. Absent pieces go in as null handles
    // and are dropped in the loop below.
    std::vector<Handle<ISlotContent>> pieces{cell->Cage(), cell->Block()};
    if (cell->Chip())
        pieces.insert(pieces.end(), {cell->Chip()->ChipModifier(), cell->Chip()});
    pieces.insert(pieces.end(), cell->Modifiers().begin(), cell->Modifiers().end());

    std::vector<std::string> words;
    for (const Handle<ISlotContent>& piece : pieces) {
        if (piece && !piece.Is<SlotGenerator>())
            words.push_back(Describe(piece));
    }
    return words.empty() ? "_" : fmt::format("{}", fmt::join(words, "+"));
}

std::vector<std::string> WordsOf(const std::string& board)
{
    // Semicolons become words of their own, so "G G; R R" gives G, G, ;, R, R. The doubled spaces
    // this makes leave empty words, which are erased, so spacing never matters in a comparison.
    std::vector<std::string> words = Split(ReplaceAll(board, ";", " ; "), ' ');
    std::erase(words, "");
    return words;
}

// Not symmetric: the board's word comes first, the expected one second. "*" refuses ";" so that a
// row of another length cannot pass.
bool Fits(const std::string& cell, const std::string& pattern)
{
    const bool isPlainChip = cell.size() == 1 && kColorLetters.find(cell) != std::string_view::npos;
    return cell == pattern || (pattern == "*" && cell != ";") || (pattern == "." && isPlainChip);
}

} // namespace

const BareMatch& BoardTest::Match()
{
    // Made on first use, by when SetUp has booted the game that RunFrames needs.
    if (!match_)
        match_.emplace([this] { RunFrames(); });
    return *match_;
}

void BoardTest::Start(const std::string& board, std::uint64_t seed)
{
    Match().Start(LevelSource::Parse(WithDefaults(board)), seed);
    if (!RunUntil(Bot::IsPlayersTurn, kPatienceSeconds))
        throw std::runtime_error("the level did not begin: " + board);
    RunFrames(kQuietFrames);
}

void BoardTest::Tap(int2 cell)
{
    Rule().Tap(Slot::HasSlot(cell));
}

void BoardTest::Play(int2 cell)
{
    WaitForTurn();
    Tap(cell);
    Settle();
}

void BoardTest::WaitForTurn()
{
    Bot watcher;
    if (!RunUntil([&] { return watcher.WatchBoard(); }, kPatienceSeconds))
        throw std::runtime_error(fmt::format("no turn came in mode {}: {}", EnumName(Rule().GetMode()), Board()));
}

void BoardTest::Settle()
{
    int quietFrames = 0;
    // Counts resting frames in a row; one busy frame sets the count back to 0. With kQuietFrames
    // at 6, the seventh resting frame in a row is the first to pass, so a short pause between two
    // steps of a move does not end the wait.
    const auto isSettled = [&] {
        const PlayingMode mode = Rule().GetMode();
        const bool moveGoesOn = Rule().matching || Rule().shuffling || mode == PlayingMode::Matching ||
                                mode == PlayingMode::Reaction || !Session().mBooster.empty();
        quietFrames = !moveGoesOn && Bot::IsBoardAtRest() ? quietFrames + 1 : 0;
        return quietFrames > kQuietFrames;
    };
    if (!RunUntil(isSettled, kPatienceSeconds))
        throw std::runtime_error(fmt::format("no rest came in mode {}: {}", EnumName(Rule().GetMode()), Board()));
}

bool BoardTest::RunUntilMode(PlayingMode mode)
{
    // The rule is tested first because Rule() dereferences it.
    return RunUntil([mode] { return Session().rule && Rule().GetMode() == mode; }, kPatienceSeconds);
}

std::string BoardTest::Board()
{
    const area& bounds = Session().ActiveArea();
    std::vector<std::string> rows;
    // Rows go from the top down, as boards are written, while y grows upwards: in "G G; R R" the
    // row R R is y = 0.
    for (int y = bounds.Up(); y >= bounds.Down(); --y) {
        std::vector<std::string> cells;
        for (int x = bounds.Left(); x <= bounds.Right(); ++x)
            cells.push_back(Describe(Cell(x, y)));
        rows.push_back(fmt::format("{}", fmt::join(cells, " ")));
    }
    return fmt::format("{}", fmt::join(rows, "; "));
}

void BoardTest::ExpectBoard(const std::string& after)
{
    const std::string board = Board();
    // Ranges of different lengths are unequal, so missing or extra cells fail too. The expectation
    // does not stop the test, and ExpectCases goes on to its next case.
    EXPECT_TRUE(std::ranges::equal(WordsOf(board), WordsOf(after), Fits))
        << "the board is  " << board << "\ninstead of    " << after;
}

void BoardTest::ExpectCases(const std::vector<BoardCase>& cases)
{
    for (const BoardCase& each : cases) {
        // Names the starting board in any failure of this case.
        SCOPED_TRACE(each.board);
        Start(each.board);
        for (const int2 cell : each.taps)
            Play(cell);
        ExpectBoard(each.after);
    }
}

} // namespace lorimel
