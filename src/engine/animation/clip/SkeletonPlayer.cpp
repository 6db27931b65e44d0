/*
 * Finds the clip before letting go of the old pose, so an unknown name leaves the present clip
 * untouched.
 */
#include "engine/animation/clip/SkeletonPlayer.h"

namespace lorimel {

bool SkeletonPlayer::Play(std::string_view name, bool loop)
{
    const AssetRef<AnimationClip> clip = clips_.Find(name);
    if (!clip)
        return false;
    ReleasePose();
    Start(clip, loop);
    return true;
}

void SkeletonPlayer::OnEnable()
{
    if (!CurrentClip())
        Play(autoplay_, true);
}

} // namespace lorimel
