#pragma once

#include "engine/routine/Routine.h"

#include <vector>

namespace lorimel {

class IChip;
class LevelRule;
class Slot;

/// One shuffle of the coloured chips that lie open on the board. Nothing may fall while it is at work.
class BoardShuffle {
public:
    BoardShuffle();

    std::size_t ChipCount() const { return chips_.size(); }

    /// Deals the chips to their cells anew until the rule finds a move. When it gives up, the last deal stays.
    bool Deal(const LevelRule& rule);

    /// Either brings the chips' pictures to their new cells.
    void Snap() const;
    Routine Glide() const;

private:
    std::vector<Handle<Slot>> cells_;
    std::vector<Handle<IChip>> chips_;
};

} // namespace lorimel
