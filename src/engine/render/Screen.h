#pragma once

#include "engine/core/Math.h"

#include <string>

namespace lorimel {

/// The surface that cameras draw on, in real pixels from the bottom left. It has a size with or without a window.
class Screen {
public:
    static constexpr int kDefaultWidth = 1334;
    static constexpr int kDefaultHeight = 750;
    static constexpr int kDefaultRefreshRate = 60;

    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vec2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    static bool IsLandscape() { return width_ >= height_; }
    /// For the host; a size below one pixel counts as one.
    static void SetSize(int width, int height)
    {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

    /// Frames a second of the display that shows the surface.
    static int RefreshRate() { return refreshRate_; }
    static void SetRefreshRate(int rate) { refreshRate_ = rate > 0 ? rate : kDefaultRefreshRate; }

    /// "1334 x 750 @ 60Hz".
    static std::string ResolutionText()
    {
        return std::to_string(width_) + " x " + std::to_string(height_) + " @ " + std::to_string(refreshRate_) + "Hz";
    }

    /// Whether the display is kept from dimming and locking.
    static bool NeverSleeps() { return neverSleeps_; }
    static void SetNeverSleeps(bool neverSleeps) { neverSleeps_ = neverSleeps; }

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline int refreshRate_ = kDefaultRefreshRate;
    static inline bool neverSleeps_ = false;
};

} // namespace lorimel
