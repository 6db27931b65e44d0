// The part of SceneObject that places it in space.

#include "engine/object/SceneObject.h"

namespace lorimel {

void SceneObject::SetLocalPosition(Vec3 position)
{
    // The new value is stored either way; the comparison with the old one spares the subtree's
    // cached matrices when nothing changed.
    if (std::exchange(localPosition_, position) != position)
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    if (std::exchange(localRotation_, rotation) != rotation)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(localScale_, scale) != scale)
        MarkMoved();
}

void SceneObject::ResetLocalPose()
{
    SetLocalPosition(kZero);
    SetLocalRotation(kNoRotation);
    SetLocalScale(kOne);
}

Quat SceneObject::Rotation() const
{
    // Multiplied up the chain, because the columns of the cached matrix also carry the scale.
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::WorldScale() const
{
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::LocalToWorld() const
{
    if (moved_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns of the rotation makes the scale act first, along the object's own
        // axes.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale_[axis];
        local[3] = Vec4{localPosition_, 1};
        // Asking the parent brings its matrix up to date first, so this never leaves an unmarked
        // object beneath a marked one. MarkMoved relies on that when it stops early.
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        moved_ = false;
    }
    return localToWorld_;
}

Mat4 SceneObject::WorldToLocal() const
{
    // Undone step by step, so that an axis scaled to nothing maps to 0 instead of spoiling every number.
    Mat4 undo = glm::mat4_cast(glm::inverse(localRotation_));
    // The matrix has no translation yet, so this only turns the negated position back. The loop
    // below divides this column too: x = 6 with scale 2 and no turn ends as -3.
    undo[3] = undo * Vec4{-localPosition_, 1};
    for (int axis = 0; axis < 3; ++axis) {
        for (int column = 0; column < 4; ++column)
            undo[column][axis] = localScale_[axis] != 0 ? undo[column][axis] / localScale_[axis] : 0;
    }
    return parent_ ? undo * parent_->WorldToLocal() : undo;
}

void SceneObject::MarkMoved()
{
    // A moved object's descendants are all marked already.
    if (std::exchange(moved_, true))
        return;
    for (SceneObject* child : children_)
        child->MarkMoved();
}

} // namespace lorimel
