#pragma once

namespace lorimel {

/// How much the picture may cost.
class QualitySettings {
public:
    /// From 0, the cheapest, to 5.
    static int Level() { return level_; }
    static void SetLevel(int level) { level_ = level; }

    /// 0 shows each frame at once; anything else waits for the display.
    static int VSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }

    /// Samples a pixel at the edges of solid meshes.
    static int AntiAliasing() { return level_ >= kSmoothLevel ? 4 : 1; }
    static bool Shadows() { return level_ >= kShadowLevel; }

private:
    static constexpr int kSmoothLevel = 2;
    static constexpr int kShadowLevel = 3;

    static inline int level_ = 4;
    static inline int vSyncCount_ = 1;
};

} // namespace lorimel
