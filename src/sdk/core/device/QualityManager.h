#pragma once

#include "engine/object/Component.h"

#include <cstdint>

namespace lorimel {

/// Decides, as it is created, whether the device is too weak for full-size pictures and 60 frames a second.
class QualityManager final : public Component {
public:
    enum class System { Android, IOS, Other };

    static inline bool IsSDTexture = false;
    static bool IsLowPowerDevice() { return IsSDTexture; }

    /// A figure of 0 is unknown, and never counts as low.
    static void MatchQuality(System system, int processorMegahertz, std::int64_t memoryMegabytes);

private:
    void OnCreate() override;
};

} // namespace lorimel
