/*
 * Draws speed and detour once per Initialize; an angle of 90 degrees and a distance of 2 give an
 * offset of (0, 2, 0).
 */
#include "match/pieces/strikes/CurvedStrike.h"

#include "engine/core/Random.h"

namespace lorimel {

void CurvedStrike::Initialize()
{
    drawnSpeed_ = Random::Range(speed.min, speed.max);
    const float angle = glm::radians(Random::Range(offsetAngle.min, offsetAngle.max));
    offset_ = Vec3{std::cos(angle), std::sin(angle), 0} * Random::Range(offsetDistace.min, offsetDistace.max);
    StrikeEffect::Initialize();
}

} // namespace lorimel
