#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Switches its object off once another one comes close, or is gone.
class DistanceWatcher final : public Component {
    LORIMEL_DESCRIBE(DistanceWatcher, Component, reference)

public:
    Handle<SceneObject> reference;

private:
    static constexpr float kCloseDistanceSquared = 2;

    void OnUpdate() override
    {
        const Vec3 gap = reference ? reference->Position() - Owner().Position() : kZero;
        if (glm::dot(gap, gap) < kCloseDistanceSquared)
            Owner().SetActive(false);
    }
};

} // namespace lorimel
