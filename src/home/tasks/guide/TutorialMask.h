#pragma once

#include "engine/object/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace lorimel {

class Material;

/// Keeps a round hole in the veil on its object, over a target that may move, and lets taps through it.
/// Lengths are canvas units.
class TutorialMask final : public Component, public IHitFilter {
public:
    /// A negative `radius` takes the target's size, times `sizeScale`. With a scale above 1 the hole closes in on it.
    void SetTarget(const Handle<SceneObject>& target, bool blockAllRaycast, float sizeScale, float radius);

    float GetRadius() const { return radius_; }
    Vec2 Center() const { return center_; }

    bool TakesHit(Vec2 screenPoint, const Camera& camera) const override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Refresh();

    Handle<SceneObject> target_;
    AssetRef<Material> material_;
    Vec2 center_{0};
    float radius_ = 0;

    /// The radius as it is drawn, and its speed.
    float current_ = 0;
    float velocity_ = 0;
    bool blockAllRaycast_ = false;
};

} // namespace lorimel
