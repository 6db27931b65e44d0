#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// What the level rule is busy with. One move runs Wait, Matching, Reaction, TargetChecking, ResourceChecking, Shuffle
/// and Wait again, unless the level ends on the way.
enum class PlayingMode {
    NA,               ///< No level is being played.
    Wait,             ///< The player's turn.
    Matching,         ///< A tap or a booster has just acted.
    Gravity,          ///< Leads straight to Matching.
    Reaction,         ///< Blasts end and obstacles take their turn.
    TargetChecking,   ///< Are the goals met?
    Shuffle,          ///< Is there anything to tap?
    ResourceChecking, ///< Are there moves left?
    Bonus,            ///< Spare moves become bombs.
    YouWin,
    YouLose,
    Booster, ///< The queued boosters run.
};

LORIMEL_ENUM(PlayingMode, NA, Wait, Matching, Gravity, Reaction, TargetChecking, Shuffle, ResourceChecking, Bonus,
             YouWin, YouLose, Booster)

} // namespace lorimel
