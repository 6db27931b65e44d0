#pragma once

#include "engine/core/Math.h"

namespace lorimel {

/// The surface that cameras draw on, in real pixels from the bottom left. It has a size with or without a window.
class Screen {
public:
    static constexpr int kDefaultWidth = 1334;
    static constexpr int kDefaultHeight = 750;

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

    /// Whether the display is kept from dimming and locking.
    static bool NeverSleeps() { return neverSleeps_; }
    static void SetNeverSleeps(bool neverSleeps) { neverSleeps_ = neverSleeps; }

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline bool neverSleeps_ = false;
};

} // namespace lorimel
