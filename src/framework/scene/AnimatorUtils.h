#pragma once

#include "engine/animation/clip/Animator.h"

namespace lorimel {

class AnimatorUtils {
public:
    /// Empty when the animator, or its clip of that name, is missing.
    static AssetRef<AnimationClip> GetClipInfo(const Handle<Animator>& animator, std::string_view clipName)
    {
        return animator ? animator->Clip(clipName) : nullptr;
    }
};

} // namespace lorimel
