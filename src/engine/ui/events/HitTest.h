#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

class Camera;

struct UiHit {
    /// The object of the graphic that was hit.
    Handle<SceneObject> object;
    Handle<Camera> camera;
};

/// The graphics that take a tap at a screen point, front to back: through all cameras that draw on the screen,
/// honouring canvas orders, masks, groups and hit filters.
std::vector<UiHit> HitTest(Vec2 screenPoint);

} // namespace lorimel
