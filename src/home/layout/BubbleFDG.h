#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace lorimel {

/// A bubble, as the layout sees it.
class IFDGNode {
public:
    virtual ~IFDGNode() = default;

    /// Its diameter.
    virtual float Size() const = 0;
    virtual int GetId() const = 0;

    /// Within its parent.
    virtual Vec2 LayoutPosition() const = 0;
};

/// Pushes overlapping bubbles apart.
class BubbleFDG {
public:
    using OnSetPosition = std::function<void(int id, Vec2 position)>;

    /// Runs a whole layout at once, and tells once where each bubble belongs.
    static void StartSimulatePos(const std::vector<const IFDGNode*>& bubbles, const OnSetPosition& onSetPosition);
};

} // namespace lorimel
