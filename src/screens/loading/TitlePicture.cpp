#include "screens/loading/TitlePicture.h"

#include "engine/animation/clip/Animator.h"
#include "engine/time/Time.h"

namespace lorimel {

void TitlePicture::OnStart()
{
    // Counted from a while ago, or all loops would start in step.
    constexpr double kHeadStartSeconds = 100;
    for (const Handle<Animator>& animator : Owner().GetComponentsInChildren<Animator>()) {
        const std::string loop = animator->CurrentState();
        if (const std::optional<float> length = animator->ClipLength(loop))
            animator->PlayFrom(loop, static_cast<float>(std::fmod(Time::Now() + kHeadStartSeconds, *length) / *length));
    }
}

} // namespace lorimel
