/*
 * Finds where a ray enters the box by carrying the ray into the object's space, where the faces
 * lie square to the axes, and narrowing the stretch of ray that lies between all three pairs of
 * faces.
 */
#include "engine/physics/BoxCollider.h"

namespace lorimel {

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const
{
    if (glm::determinant(Owner().LocalToWorld()) == 0)
        return std::nullopt;
    // The direction is scaled along with the box, so distances stay those of the world.
    const Vec3 origin = Owner().InverseTransformPoint(ray.origin) - center_;
    const Vec3 direction = Owner().InverseTransformVector(ray.direction);
    const Vec3 half = glm::abs(size_) * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them: it misses outside them, and otherwise
        // they set no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        // A box of size 1 around the origin, met from z = -3 along +z, gives 2.5 and 3.5.
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter >= 0 && enter <= leave ? std::optional{enter} : std::nullopt;
}

} // namespace lorimel
