/*
 * Registers the four animation components with the class registry, then ties the asset kind names
 * "clip", "controller" and "video" to the types that hold such assets.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/clip/Animator.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/clip/SkeletonPlayer.h"
#include "engine/animation/video/VideoPlayer.h"
#include "engine/assets/AssetKinds.h"
#include "engine/reflect/ClassRegistry.h"

namespace lorimel {

void RegisterAnimation()
{
    RegisterClasses<Animator, ClipPlayer, SkeletonPlayer, VideoPlayer>();
    RegisterAssetKind<AnimationClip>("clip");
    RegisterAssetKind<AnimatorController>("controller");
    RegisterAssetKind<VideoClip>("video");
}

} // namespace lorimel
