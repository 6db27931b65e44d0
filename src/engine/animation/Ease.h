#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// The shape of a change over time. Each family comes as in, out and in-out, in that order.
enum class Ease {
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    InFlash, OutFlash, InOutFlash,
    // clang-format on
    Linear,
    /// Holds the old value, and jumps at the very end.
    Step,
};

LORIMEL_ENUM(Ease, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
             OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
             InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
             InOutBounce, InFlash, OutFlash, InOutFlash, Linear, Step)

/// How far the change has come at `t`: exactly 0 up to 0, exactly 1 from 1 on, and possibly beyond both in between.
float Evaluate(Ease ease, float t);

} // namespace lorimel
