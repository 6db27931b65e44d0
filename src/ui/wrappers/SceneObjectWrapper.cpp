/*
 * Wraps the handle of one scene object and goes on working when that handle is empty. The setters
 * then do nothing, and the getters read from a blank object that Read supplies, so callers need no
 * check of their own. Where a space is given, it chooses between world and local values.
 */
#include "ui/wrappers/SceneObjectWrapper.h"

#include "framework/scene/TransformUtil.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

// All three components must be above zero; a NaN fails as well.
bool IsPositive(Vec3 scale)
{
    return scale.x > 0 && scale.y > 0 && scale.z > 0;
}

} // namespace

SceneObjectWrapper::SceneObjectWrapper(Handle<SceneObject> object) : object_(std::move(object))
{
    if (!object_)
        DebugUtil::LogError("SceneObjectWrapper: the wrapped object is null");
}

void SceneObjectWrapper::SetName(std::string name)
{
    if (object_)
        object_->SetName(std::move(name));
}

std::string SceneObjectWrapper::GetNameMark() const
{
    // An object "Arm" under a parent "Body" gives "ArmBody", and without a parent just "Arm".
    return GetParent() ? Name() + GetParent()->Name() : Name();
}

void SceneObjectWrapper::SetActive(bool active)
{
    if (object_)
        object_->SetActive(active);
}

void SceneObjectWrapper::SetLayer(int layer)
{
    if (object_)
        object_->SetLayer(layer);
}

Vec3 SceneObjectWrapper::GetPosition(Space space) const
{
    return space == Space::World ? Read().Position() : Read().LocalPosition();
}

void SceneObjectWrapper::SetPosition(Vec3 position, Space space)
{
    if (!object_)
        return;
    if (space == Space::World)
        object_->SetPosition(position);
    else
        object_->SetLocalPosition(position);
}

Quat SceneObjectWrapper::GetRotation(Space space) const
{
    return space == Space::World ? Read().Rotation() : Read().LocalRotation();
}

void SceneObjectWrapper::SetRotation(Quat rotation, Space space)
{
    if (!object_)
        return;
    if (space == Space::World)
        object_->SetRotation(rotation);
    else
        object_->SetLocalRotation(rotation);
}

void SceneObjectWrapper::SetRotation(Vec3 dir, Vec3 up)
{
    // If no rotation can be made of the two vectors, the object keeps the one it has.
    if (Quat rotation = kNoRotation; TransformUtil::ToRotation(dir, up, rotation))
        SetRotation(rotation, Space::World);
}

float SceneObjectWrapper::GetAngleH() const
{
    return TransformUtil::GetAngleH(GetRotation(Space::World));
}

Vec3 SceneObjectWrapper::GetScale(Space space) const
{
    return space == Space::World ? Read().WorldScale() : Read().LocalScale();
}

void SceneObjectWrapper::SetScale(Vec3 scale, Space space)
{
    // A world scale becomes a local one through division by the parent's: 6 under a parent of 2 is
    // stored as 3. In local space, or without a parent, the divisor is 1.
    const Vec3 inherited = space == Space::World && GetParent() ? GetParent()->WorldScale() : kOne;
    // A component of zero or less on either side leaves the scale unchanged, which also rules out
    // a division by zero.
    if (object_ && IsPositive(scale) && IsPositive(inherited))
        object_->SetLocalScale(scale / inherited);
}

void SceneObjectWrapper::SetParent(const Handle<SceneObject>& parent, bool worldPositionStays)
{
    if (!object_)
        return;
    object_->SetParent(parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
    // The object then sits at its parent's origin, unrotated; its local scale is not reset.
    if (!worldPositionStays) {
        object_->SetLocalPosition(kZero);
        object_->SetLocalRotation(kNoRotation);
    }
}

void SceneObjectWrapper::SetParent(const SceneObjectWrapper& parent, bool worldPositionStays)
{
    SetParent(parent.object_, worldPositionStays);
}

void SceneObjectWrapper::AttachChild(const Handle<SceneObject>& child, Vec3 position, Quat rotation, Vec3 scale)
{
    if (!object_ || !child)
        return;
    child->SetParent(object_, Keep::LocalPose);
    child->SetLocalPosition(position);
    child->SetLocalRotation(rotation);
    child->SetLocalScale(scale);
}

void SceneObjectWrapper::AttachChild(SceneObjectWrapper& child, Vec3 position, Quat rotation, Vec3 scale)
{
    // A scale that is not wholly positive means that the child keeps its own: (0, 0, 0) for a
    // child with the local scale (2, 2, 2) leaves it at (2, 2, 2).
    AttachChild(child.object_, position, rotation, IsPositive(scale) ? scale : child.GetScale(Space::Self));
}

void SceneObjectWrapper::DetachChild(const Handle<SceneObject>& child)
{
    if (object_ && child)
        child->SetParent({});
}

const SceneObject& SceneObjectWrapper::Read() const
{
    // One blank serves all wrappers. It is made at the first read that needs it, and again should
    // its handle have become empty. It leaves here as const, so that no reader changes what the
    // others see.
    static Handle<SceneObject> blank;
    if (!object_ && !blank)
        blank = SceneObject::CreateTemplate("");
    return object_ ? *object_ : *blank;
}

} // namespace lorimel
