/*
 * Chases the destination plus a detour that dwindles with the way flown.
 */
#include "match/pieces/strikes/RocketEffect.h"

#include "engine/time/Time.h"

namespace lorimel {

Vec3 RocketEffect::GetNewPosition(Vec3 destination)
{
    const Vec3 position = Owner().Position();
    const float step = drawnSpeed_ * Time::Delta();
    // Starting 10 units away with a detour of 2 stores 5, so each unit flown takes 0.2 off the
    // detour.
    if (!distance_)
        distance_ = offset_ == kZero ? 0 : glm::distance(position, destination) / glm::length(offset_);
    else
        offset_ = *distance_ > 0 ? MoveTowards(offset_, kZero, step / *distance_) : kZero;
    return MoveTowards(position, destination + offset_, step);
}

} // namespace lorimel
