#pragma once

#include "match/board/Slot.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/BareMatch.h"
#include "match/session/tap/MatchClickRule.h"
#include "support/GameTest.h"

#include <span>
#include <string>

namespace lorimel {

/// A board, the taps made on it, and how it looks afterwards.
struct BoardCase {
    const char* board;
    std::vector<int2> taps;
    const char* after;
};

/// Plays small boards through the real rules, in the match scene without its bars and panels.
///
/// Boards are written as levels are (docs/content/levels.md), with semicolons between lines; (0, 0) is the bottom left.
/// Unless it says otherwise a board has 30 moves, six colours, no refill, and a goal that cannot be reached.
///
///     ExpectCases({
///         {"R R box2 G", {{0, 0}}, "_ _ box1 G"},
///         {"G G; R R",   {{0, 0}}, "_ _; G G"},
///     });
///
/// A board without a move is shuffled before the next tap, as in the game: give it a spare pair to keep it in order.
class BoardTest : public GameTest {
protected:
    /// Builds the board, in place of any other, and waits for the player's turn.
    void Start(const std::string& board, std::uint64_t seed = 1);

    /// Taps in this frame, whatever is going on.
    void Tap(int2 cell);
    /// Waits for the player's turn, taps, and lets the board settle.
    void Play(int2 cell);
    /// Runs until the move and the obstacles' turn are over and nothing stirs: short of a shuffle, or of the bonus.
    void Settle();
    void WaitForTurn();
    /// False when the rule has not come to that mode within a minute.
    [[nodiscard]] bool RunUntilMode(PlayingMode mode);

    /// The board as it is now, as in "R _ box1; cage+G > =". Pieces show their layers, then their colour; a cell lists
    /// its cage, block, cover, chip and modifiers. Generators are left out.
    static std::string Board();

    /// In `after`, "." stands for any plain chip and "*" for any cell; other cells must read as Board writes them.
    void ExpectBoard(const std::string& after);
    void ExpectCases(const std::vector<BoardCase>& cases);

    static SessionInfo& Session() { return *SessionInfo::current; }
    static MatchClickRule& Rule() { return *Session().rule.As<MatchClickRule>(); }
    static Handle<Slot> Cell(int x, int y) { return Slot::HasSlot(x, y); }
    const BareMatch& Match();

private:
    std::optional<BareMatch> match_;
};

} // namespace lorimel
