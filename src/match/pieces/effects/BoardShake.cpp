#include "match/pieces/effects/BoardShake.h"

#include "match/board/scene/GameCamera.h"
#include "match/board/scene/ShakeAnimator.h"

namespace lorimel {

Routine BoardShake::Shake()
{
    if (delay_ > 0)
        co_yield Seconds{delay_};
    // Looked up after the delay, because the camera may have gone by then. Without one, nothing
    // shakes.
    if (GameCamera::main)
        co_yield ShakeAnimator::ShakeObject(GameCamera::main->fieldCamera->OwnerHandle(), seconds_, amount_, 1);
}

} // namespace lorimel
