#pragma once

#include "engine/object/Listed.h"
#include "engine/physics/Ray.h"
#include "engine/render/Bounds.h"

#include <optional>

namespace lorimel {

/// A box, in its object's own space, that ray casts can hit.
class BoxCollider final : public Listed<BoxCollider> {
    LORIMEL_DESCRIBE(BoxCollider, Component, center_, size_)

public:
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { center_ = center; }
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { size_ = size; }

    Bounds WorldBounds() const { return Bounds::Around(center_, size_).Transformed(Owner().LocalToWorld()); }

    /// How far along the ray it is entered. A ray that starts inside does not hit.
    std::optional<float> DistanceAlong(const Ray& ray) const;

private:
    Vec3 center_ = kZero;
    Vec3 size_ = kOne;
};

} // namespace lorimel
