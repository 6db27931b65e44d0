#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Keeps its object where another one is, for as long as that exists.
class PositionFollower final : public Component {
    LORIMEL_DESCRIBE(PositionFollower, Component, reference)

public:
    Handle<SceneObject> reference;

private:
    void OnUpdate() override
    {
        if (reference)
            Owner().SetPosition(reference->Position());
    }
};

} // namespace lorimel
