#pragma once

#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace lorimel {

enum class ReactionType { Move = 1, Match = 2 };

/// What a reaction may yield.
enum class ReactionResult { Gravity, GravityAndRepeate, Complete };

/// A rule of an obstacle that runs once after each move, whatever the player matched.
class Reaction {
public:
    virtual ~Reaction() = default;

    /// A new instance of each of the game's reactions, in the order in which they run.
    static std::vector<std::shared_ptr<Reaction>> GetReactions();

    /// Is stepped to its end within one frame: its waits count for nothing.
    virtual Routine React() = 0;

    /// Lower runs first.
    virtual int GetPriority() const { return 1; }
    virtual ReactionType GetReactionType() const { return ReactionType::Move; }
    virtual bool IsSuitable() const { return true; }
};

} // namespace lorimel
