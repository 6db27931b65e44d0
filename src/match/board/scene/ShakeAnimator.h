#pragma once

#include "engine/object/Component.h"

namespace lorimel {

struct ShakeAnimator {
    /// Jitters the target for `time / decreaseFactor` seconds. It is put back even when the routine is cut short.
    static Routine ShakeObject(Handle<SceneObject> target, float time, float shakeAmount, float decreaseFactor);
};

} // namespace lorimel
