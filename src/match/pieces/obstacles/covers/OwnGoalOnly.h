#pragma once

#include "match/board/content/Roles.h"

namespace lorimel {

/// A piece that suits no goal but the collection of its own kind.
class OwnGoalOnly : public IGoalExclusive {
public:
    bool IsCompatibleWithGoal(const Handle<ILevelGoal>& goal) const override;
};

} // namespace lorimel
