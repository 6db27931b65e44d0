#pragma once

#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider2D.h"

namespace lorimel {

/// Picking in the plane. Nothing is simulated.
class Physics2D {
public:
    /// The running collider under a world point; of several, the one with the lowest z. Empty when there is none.
    static Handle<BoxCollider2D> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
};

} // namespace lorimel
