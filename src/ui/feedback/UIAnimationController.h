#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// An empty window in front of the others, for passing effects.
class UIAnimationController final : public UIWindowController {
public:
    static Handle<SceneObject> CloneAnimationObject(const Handle<SceneObject>& templateObject);

    /// Takes the object in where it stands, and gives it back.
    static Handle<SceneObject> AddChild(const Handle<SceneObject>& go);
};

} // namespace lorimel
