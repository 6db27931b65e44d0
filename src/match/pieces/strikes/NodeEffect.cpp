/*
 * Blends from start to destination as time_ runs from 1 to 0.
 */
#include "match/pieces/strikes/NodeEffect.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/time/Time.h"

namespace lorimel {

Vec3 NodeEffect::GetNewPosition(Vec3 destination)
{
    time_ = std::max(0.0f, time_ - Time::Delta() * drawnSpeed_);
    // The detour's share is time_ * (1 - time_): nothing at either end, a quarter of offset_
    // halfway.
    return Lerp(destination + offset_ * time_, startPosition_, time_);
}

Routine NodeEffect::Death()
{
    if (const auto trail = GetComponent<TrailRenderer>())
        co_yield Seconds{trail->Lifetime()};
}

} // namespace lorimel
