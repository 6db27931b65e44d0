#pragma once

#include "engine/reflect/Describe.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Picks how much the picture may cost on this device, and with it the frame rate to aim for.
class QualitySubSystem final : public GlobalSystem<QualitySubSystem>, public IStart {
public:
    enum class QualityLevel { VeryLow, Low, Medium, High, MobileHigh, Ultra };

    enum class DeviceKind { Android, IPhone, Other };

    /// A failure here is logged, and the start goes on.
    void Start() override;

    /// Applies the level that suits the device, and waits for the display again. A device whose facts cannot be read
    /// gets the higher level.
    void AutoApply();
    void ApplyLevel(QualityLevel level);

    /// Overrides the level's frame rate until the next AutoApply.
    void LockFPS(int fps);
    void LockSetting();

    /// A figure of 0 is unknown, and counts in the device's favour.
    static QualityLevel CalculateQualityLevel(DeviceKind kind, int processorMegahertz, std::int64_t memoryMegabytes);

private:
    static void ApplyLevelToGameplay(QualityLevel level);
};

LORIMEL_ENUM(QualitySubSystem::QualityLevel, VeryLow, Low, Medium, High, MobileHigh, Ultra)

} // namespace lorimel
