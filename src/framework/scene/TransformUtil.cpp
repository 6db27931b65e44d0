/*
 * Turns directions into rotations and rotations into angles, and copies a pose between objects.
 */
#include "framework/scene/TransformUtil.h"

#include "framework/util/Constants.h"

namespace lorimel {

bool TransformUtil::ToRotation(Vec3 dir, Vec3 up, Quat& rotation)
{
    const bool valid = glm::dot(dir, dir) > Constants::DOUBLE_EPSILON && glm::dot(up, up) > Constants::DOUBLE_EPSILON;
    rotation = valid ? LookRotation(dir, up) : kNoRotation;
    return valid;
}

float TransformUtil::GetAngleH(Quat rotation)
{
    // The axis carries the sign: 90 degrees about (0, -1, 0) gives -90.
    return glm::degrees(glm::angle(rotation)) * glm::axis(rotation).y;
}

void TransformUtil::CopyTransform(const Handle<SceneObject>& src, const Handle<SceneObject>& dst)
{
    // The parent comes first, because the local values below are relative to it.
    dst->SetParent(src->Parent());
    dst->SetLocalPosition(src->LocalPosition());
    dst->SetLocalRotation(src->LocalRotation());
    dst->SetLocalScale(src->LocalScale());
}

} // namespace lorimel
