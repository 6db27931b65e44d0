#include "engine/physics/BoxCollider2D.h"

namespace lorimel {

bool BoxCollider2D::OverlapPoint(Vec2 world) const
{
    constexpr float kRoundingSlack = 1e-5f;

    // Only x and y take part: flat objects are often scaled to nothing along z.
    const glm::mat2 axes(Owner().LocalToWorld());
    if (glm::determinant(axes) == 0)
        return false;
    const Vec2 local = glm::inverse(axes) * (world - Vec2(Owner().Position())) - offset_;
    return glm::all(glm::lessThanEqual(glm::abs(local), glm::abs(size_) * 0.5f + kRoundingSlack));
}

} // namespace lorimel
