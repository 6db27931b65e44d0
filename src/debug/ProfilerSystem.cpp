/*
 * Turns frame times into a frame rate, worked out anew whenever more than a second has built up
 * while enabled.
 */
#include "debug/ProfilerSystem.h"

namespace lorimel {

void ProfilerSystem::Update(float deltaTime)
{
    if (!Enable())
        return;

    ++frameCount_;
    timePass_ += deltaTime;
    while (timePass_ > kFpsInterval) {
        fps_ = static_cast<float>(frameCount_) / timePass_;
        frameCount_ = 0;
        timePass_ -= kFpsInterval;
    }
}

} // namespace lorimel
