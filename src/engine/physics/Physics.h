#pragma once

#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"

namespace lorimel {

struct RaycastHit {
    Handle<BoxCollider> collider;
    Vec3 point = kZero;
    float distance = 0;
};

/// Picking in three dimensions. Nothing is simulated.
class Physics {
public:
    /// The nearest running collider along the ray, among those on the mask's layers.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::max(),
                                             LayerMask layers = LayerMask::All());
};

} // namespace lorimel
