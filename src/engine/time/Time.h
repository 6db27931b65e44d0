#pragma once

#include "engine/time/Clock.h"

#include <algorithm>
#include <cstdint>

namespace lorimel {

/// Time as the frame sees it. Game time is scaled and stands still at scale 0; unscaled time does not.
class Time {
public:
    /// A longer frame counts as this much game time, so that a hitch does not make things jump.
    static constexpr float kLongestFrameSeconds = 1.0f / 3;

    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }

    /// Seconds from start-up to the beginning of this frame.
    static double Now() { return now_; }
    static double UnscaledNow() { return unscaledNow_; }

    /// The clock's own readings, which also move within a frame and while the game is paused.
    static double RealNow() { return Clock::Current().SteadySeconds(); }
    static std::int64_t UtcMillis() { return Clock::Current().UtcMillis(); }

    static std::int64_t FrameCount() { return frameCount_; }

    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = std::max(scale, 0.0f); }

private:
    friend class FrameLoop;

    static void BeginFrame(float unscaledDelta)
    {
        ++frameCount_;
        unscaledDelta_ = unscaledDelta;
        delta_ = std::min(unscaledDelta, kLongestFrameSeconds) * scale_;
        unscaledNow_ += unscaledDelta_;
        now_ += delta_;
    }

    static inline float scale_ = 1;
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double now_ = 0;
    static inline double unscaledNow_ = 0;
    static inline std::int64_t frameCount_ = 0;
};

} // namespace lorimel
