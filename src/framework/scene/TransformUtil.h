#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

class TransformUtil {
public:
    /// The rotation that looks along `dir`. False, and no rotation, when either vector is zero.
    static bool ToRotation(Vec3 dir, Vec3 up, Quat& rotation);

    /// The same for the level part of `dir`.
    static bool ToRotationH(Vec3 dir, Quat& rotation) { return ToRotation({dir.x, 0, dir.z}, kUp, rotation); }

    /// The signed turn, in degrees, of a rotation about the vertical axis.
    static float GetAngleH(Quat rotation);

    /// Gives `dst` the parent and the pose of `src`.
    static void CopyTransform(const Handle<SceneObject>& src, const Handle<SceneObject>& dst);
};

} // namespace lorimel
