/*
 * Moves, resets and copies scene objects, each time after a check for an empty handle.
 */
#include "framework/scene/TransformExtension.h"

#include "engine/object/Scene.h"

namespace lorimel {

void TransformExtension::Reset(const Handle<SceneObject>& obj)
{
    if (obj)
        obj->ResetLocalPose();
}

void TransformExtension::ChangeParent(const Handle<SceneObject>& obj, const Handle<SceneObject>& parent, bool resetMat)
{
    if (!obj)
        return;
    // The parent comes first, because the reset below is relative to the new one.
    obj->SetParent(parent);
    if (resetMat)
        obj->ResetLocalPose();
}

void SceneObjectHierarchy::ChangeParent(const Handle<SceneObject>& obj, const Handle<SceneObject>& parent,
                                        Vec3 localPosition)
{
    if (!obj)
        return;
    obj->SetParent(parent);
    // Only the position is replaced; rotation and scale stay as SetParent left them.
    obj->SetLocalPosition(localPosition);
}

Handle<SceneObject> SceneObjectInstantiate::Instantiate(const Handle<SceneObject>& source)
{
    return source ? Instantiate(source, source->Position(), source->Rotation()) : nullptr;
}

Handle<SceneObject> SceneObjectInstantiate::Instantiate(const Handle<SceneObject>& source, Vec3 position, Quat rotation)
{
    if (!source)
        return {};
    Handle<SceneObject> copy = lorimel::Instantiate(source);
    // The copy stands at the scene's root, where local and world pose are the same, so world
    // values can be set as local ones.
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    return copy;
}

} // namespace lorimel
