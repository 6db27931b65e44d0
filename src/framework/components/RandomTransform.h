#pragma once

#include "engine/object/Component.h"
#include "match/board/kit/FloatRange.h"

namespace lorimel {

/// Ranges by which an artist would let an object vary. They are only carried: the object keeps its authored pose.
class RandomTransform final : public Component {
    LORIMEL_DESCRIBE(RandomTransform, Component, rotationZ, scaleX, scaleY, scale)

public:
    FloatRange rotationZ;
    FloatRange scaleX;
    FloatRange scaleY;
    FloatRange scale;
};

} // namespace lorimel
