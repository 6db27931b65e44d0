#pragma once

#include "engine/object/Handle.h"
#include "match/board/grid/int2.h"

#include <unordered_set>
#include <vector>

namespace lorimel {

class IEffect;
class ILiveContent;

/// The lines that a bomb or a mix clears.
struct LinePattern {
    LORIMEL_DESCRIBE(LinePattern, void, sides, offset)

    /// Hands the directions to an effect that draws lines; any other is left alone.
    void Aim(const Handle<IEffect>& effect) const;

    std::vector<Side> sides;
    /// The cells that a line takes along on each of its flanks.
    int offset = 0;
};

/// Runs a pattern's lines outward to the edge of the active area, a cell at a time and across any holes.
class LineSweep {
public:
    /// With `firstStep` 0 the first wave lies on the origin itself.
    LineSweep(const LinePattern& pattern, int2 origin, int firstStep = 1);

    bool HasEnded() const { return sides_.empty(); }

    /// The next cells of every line. None comes twice, though some may lie off the board.
    std::vector<int2> NextWave();
    void HitNextWave(const Handle<ILiveContent>& from);

private:
    std::vector<Side> sides_;
    int offset_;
    int2 origin_;
    int step_;
    std::unordered_set<int2> hitted_;
};

} // namespace lorimel
