#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// Two bounds, in the order given.
// TODO(FloatRange): its operations and its text form.
struct FloatRange {
    LORIMEL_DESCRIBE(FloatRange, void, min, max)

    float min = 0;
    float max = 0;
};

} // namespace lorimel
