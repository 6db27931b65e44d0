/// The roles of pieces that matter to the level rule, and not to the board.
#pragma once

#include "engine/routine/Routine.h"

#include <functional>

namespace lorimel {

class LevelRule;

/// A shuffle may move it.
class IShuffled {
public:
    virtual ~IShuffled() = default;
};

/// A generator may drop it.
class IGenerated {
public:
    virtual ~IGenerated() = default;
};

/// A generator drops it now and then, by chance.
class IGeneratedWithProbability : public IGenerated {};

/// Belongs to some level rules only.
class ILevelRuleExclusive {
public:
    virtual ~ILevelRuleExclusive() = default;

    virtual bool IsCompatibleWith(const Handle<LevelRule>& rule) const = 0;
};

/// Has work of its own after each move; see `SessionInfo::AddReaction`.
class IReactionProvider {
public:
    virtual ~IReactionProvider() = default;

    virtual std::function<Routine()> GetReactorLogic() = 0;
};

} // namespace lorimel
