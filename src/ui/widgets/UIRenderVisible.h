#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Shows a child, by default "RenderNode", only while the 2D box collider beside it is in the UI camera's view.
class UIRenderVisible final : public Component {
    LORIMEL_DESCRIBE(UIRenderVisible, Component, firstChild)

public:
    /// Shows the child for five seconds, wherever it is.
    void ForceActive();

    Handle<SceneObject> firstChild;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The first frames are left to the layout.
    int framesToSkip_ = 2;
    double forcedUntil_ = 0;
};

} // namespace lorimel
