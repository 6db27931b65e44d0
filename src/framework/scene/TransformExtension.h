#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

/// Poses and parents. Both do nothing for an empty handle.
class TransformExtension {
public:
    /// To the parent's origin, unturned and unscaled.
    static void Reset(const Handle<SceneObject>& obj);

    /// Keeps the world pose unless `resetMat`. No parent means the scene's root.
    static void ChangeParent(const Handle<SceneObject>& obj, const Handle<SceneObject>& parent, bool resetMat);
};

class SceneObjectHierarchy : public TransformExtension {
public:
    using TransformExtension::ChangeParent;

    static void ChangeParent(const Handle<SceneObject>& obj, const Handle<SceneObject>& parent, Vec3 localPosition);
};

/// Copies at the scene's root. An empty handle gives an empty one.
class SceneObjectInstantiate {
public:
    /// Where the source stands in the world.
    static Handle<SceneObject> Instantiate(const Handle<SceneObject>& source);
    static Handle<SceneObject> Instantiate(const Handle<SceneObject>& source, Vec3 position, Quat rotation);
};

} // namespace lorimel
