#pragma once

#include "match/board/source/LevelSource.h"

namespace lorimel::LevelSource {

/// A line of a level's source, split at its blanks.
struct SourceLine {
    /// Runs `work`, and lays what it throws at this line.
    template <class Work>
    void Blame(Work work) const
    {
        try {
            work();
        } catch (const FormatError& error) {
            throw LineError(number, error.what());
        }
    }

    int number;
    /// Without the keyword.
    std::vector<std::string> words;
};

/// A source's lines by their keyword. The rows of the two grids stand under "board" and "drop".
using SourceLines = std::map<std::string, std::vector<SourceLine>, std::less<>>;

SourceLines SortLines(std::string_view text);

} // namespace lorimel::LevelSource
