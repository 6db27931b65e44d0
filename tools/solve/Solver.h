#pragma once

#include <string>
#include <vector>

namespace lorimel::solve {

struct SolveOptions {
    /// Every level of the table when empty.
    std::vector<int> levels;
    int seeds = 20;
    int firstSeed = 1;
    int jobs = 1;
    /// Plays on past each level's budget, to find the moves that a win takes.
    bool needed = false;
    /// Leaves a level at its first win, and counts one that no seed wins as a fault.
    bool untilWon = false;
    /// Of the levels, plays only those whose number leaves this remainder when divided by `shards`.
    int shard = 0;
    int shards = 1;
};

/// "1-3,7" gives 1, 2, 3 and 7. Throws std::invalid_argument for anything else.
std::vector<int> ParseLevels(const std::string& text);

/// Prints a line for each level, and gives the number of faults. Throws for a level that cannot be loaded.
int Solve(const SolveOptions& options);

} // namespace lorimel::solve
