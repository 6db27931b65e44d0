/// The form in which people write levels: a few lines and a grid (docs/content/levels.md). Tests use it too, where a
/// semicolon can stand for the end of a line:
///
///     LevelSource::Parse("moves 3; goal R 2; refill none; R R G; B box2 G")
#pragma once

#include "match/board/kit/FormatError.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/source/LevelLegend.h"

namespace lorimel::LevelSource {

class LineError : public FormatError {
public:
    LineError(int lineNumber, const std::string& why)
        : FormatError("line " + std::to_string(lineNumber) + ": " + why), line(lineNumber), reason(why)
    {
    }

    int line;
    std::string reason;
};

/// Throws LineError.
LevelDesign Parse(std::string_view text, const LevelLegend& legend = LevelLegend::Packaged());

} // namespace lorimel::LevelSource
