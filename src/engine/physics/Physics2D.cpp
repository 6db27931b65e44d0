/*
 * Picks by testing the point against each running collider on the mask's layers, one after
 * another.
 */
#include "engine/physics/Physics2D.h"

namespace lorimel {

Handle<BoxCollider2D> Physics2D::OverlapPoint(Vec2 point, LayerMask layers)
{
    BoxCollider2D* nearest = nullptr;
    for (BoxCollider2D* collider : BoxCollider2D::Running()) {
        if (!layers.Contains(collider->Owner().Layer()) || !collider->OverlapPoint(point))
            continue;
        // At equal z the collider found first stays.
        if (!nearest || collider->Owner().Position().z < nearest->Owner().Position().z)
            nearest = collider;
    }
    return nearest;
}

} // namespace lorimel
