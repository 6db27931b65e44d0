#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

/// The base of a view that is no component, and binds the children of an object that it is given.
class CodeGenView {
public:
    virtual ~CodeGenView() = default;

    virtual void FindChildren(const Handle<SceneObject>& root, bool resetPosition) = 0;

    Handle<SceneObject> sceneObject;
};

} // namespace lorimel
