/*
 * Builds a name index of bones once, in the constructor, and answers look-ups from it.
 */
#include "framework/scene/Skeleton.h"

#include "sdk/core/DebugUtil.h"

namespace lorimel {

Skeleton::Skeleton(std::span<const Handle<SceneObject>> transforms)
{
    for (const Handle<SceneObject>& bone : transforms) {
        // emplace leaves the entry that is already there, so a duplicate is logged and dropped.
        if (!bones_.emplace(bone->Name(), bone).second)
            DebugUtil::LogError("Skeleton Add Bone, a bone has already been collected with same name : {}",
                                bone->Name());
    }
}

Handle<SceneObject> Skeleton::GetBone(std::string_view name) const
{
    const auto found = bones_.find(name);
    return found == bones_.end() ? nullptr : found->second;
}

} // namespace lorimel
