#pragma once

#include "engine/object/Component.h"

#include <vector>

namespace lorimel {

/// Shows a child, by default "RenderNode", only while the 2D box collider beside it is in the UI camera's view.
class UIRenderVisible final : public Component {
    LORIMEL_DESCRIBE(UIRenderVisible, Component, firstChild)

public:
    /// Shows the child, wherever it is, and looks again five seconds later. Each call has its own five seconds: the
    /// first to run out brings the test back.
    void ForceActive();

    Handle<SceneObject> firstChild;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The child follows the view.
    bool openAABB_ = true;
    bool testing_ = true;
    /// The first frames of a test are left to the layout.
    int framesToSkip_ = 2;
    std::vector<double> forcedUntil_;
};

} // namespace lorimel
