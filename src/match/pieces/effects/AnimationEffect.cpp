#include "match/pieces/effects/AnimationEffect.h"

#include "match/board/content/ContentAnimator.h"

namespace lorimel {

bool AnimationEffect::IsComplete() const
{
    // Without an animator the effect counts as complete, so nobody waits for it forever.
    return !animator_ || !animator_->IsPlaying();
}

void AnimationEffect::Launch()
{
    // Launch may come before the animator has been found.
    if (!animator_)
        Initialize();
    if (animator_)
        animator_->Play(kClipName);
}

} // namespace lorimel
