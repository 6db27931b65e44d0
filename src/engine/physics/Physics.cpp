/*
 * Casts a ray by asking each running collider on the mask's layers for its distance and keeping
 * the smallest within reach.
 */
#include "engine/physics/Physics.h"

namespace lorimel {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    // With length 1, the colliders' distances can be compared with maxDistance. At equal distances
    // the first collider found stays.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : BoxCollider::Running()) {
        if (!layers.Contains(collider->Owner().Layer()))
            continue;
        const std::optional<float> distance = collider->DistanceAlong(unit);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, unit.PointAt(*distance), *distance};
    }
    return nearest;
}

} // namespace lorimel
