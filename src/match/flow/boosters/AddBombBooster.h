#pragma once

#include "match/board/content/IChip.h"
#include "match/flow/boosters/IBooster.h"

namespace lorimel {

class MatchCue;

/// Turns a plain chip, picked at random, into a bomb: the boosters of the start panel, and the gifts of a win streak.
class AddBombBooster final : public ISingleUseBooster {
    LORIMEL_DESCRIBE(AddBombBooster, IBooster, bombReference)

public:
    /// Lets a bomb that was just placed appear with that cue's effect, and lasts until it has.
    static Routine Present(Handle<IChip> bomb, MatchCue cue);

    Routine Logic() override;

    /// The bomb's template.
    Handle<IChip> bombReference;
};

} // namespace lorimel
