#pragma once

#include "match/board/kit/FloatRange.h"
#include "match/pieces/strikes/StrikeEffect.h"

namespace lorimel {

/// A strike that draws its speed, and a detour to one side, from the ranges of its template.
class CurvedStrike : public StrikeEffect {
    LORIMEL_DESCRIBE(CurvedStrike, StrikeEffect, speed, offsetDistace, offsetAngle)

public:
    void Initialize() override;

    FloatRange speed{2};
    FloatRange offsetDistace;
    /// Degrees; 0 is to the right.
    FloatRange offsetAngle;

protected:
    float drawnSpeed_ = 1;
    Vec3 offset_ = kZero;
};

} // namespace lorimel
