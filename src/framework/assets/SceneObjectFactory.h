#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

/// Creates, clones and destroys scene objects.
class SceneObjectFactory {
public:
    /// An empty object under the default root, whose lifetime it shares whatever the flag says.
    static Handle<SceneObject> Create(bool dontDestroyOnLoad);

    /// A copy at the original's place in the world, under `parObj` or else beside the original. Empty for no original.
    static Handle<SceneObject> Clone(const Handle<SceneObject>& templateGo, const Handle<SceneObject>& parObj = {});

    static void Destroy(const Handle<Object>& object);

    /// Made on first use; it survives scene loads.
    static Handle<SceneObject> GetDefaultRoot();
};

} // namespace lorimel
