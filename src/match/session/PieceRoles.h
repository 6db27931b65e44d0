/// Roles by which a piece makes the level rule or a goal wait for it.
#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace lorimel {

/// Acts a moment after the move that set it off. The obstacles' turn and the check of the goals wait for that.
class IFiresAfterMove {
public:
    virtual ~IFiresAfterMove() = default;

    virtual bool IsPrepareFire() const = 0;
};

/// Has a show of its own before its icon flies to the goal's counter.
class ICollectedLate {
public:
    virtual ~ICollectedLate() = default;

    /// Runs on the goal, so it may outlast the piece. Calls back with the world point that the icon starts from.
    virtual Routine PlayEffect(std::function<void(Vec3)> launchIcon) = 0;
};

} // namespace lorimel
