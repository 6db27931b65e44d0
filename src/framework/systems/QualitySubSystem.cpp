/*
 * Chooses a quality level from the device's kind, processor clock and memory, then applies it in
 * two steps: the engine's own level first, then the frame rate and anti-aliasing from a table.
 * Each stage runs inside Attempt, so an exception in one is logged and the rest of the start still
 * happens.
 */
#include "framework/systems/QualitySubSystem.h"

#include "engine/host/Application.h"
#include "engine/render/QualitySettings.h"
#include "framework/render/RenderTextureFactory.h"
#include "framework/util/Attempt.h"
#include "platform/DeviceFacts.h"
#include "sdk/core/DebugUtil.h"

#include <array>

namespace lorimel {

namespace {

struct LevelSettings {
    int frameRate;
    int antiAliasing;
};

/// By quality level.
constexpr std::array<LevelSettings, 6> kLevelSettings{{{40, 0}, {40, 0}, {40, 0}, {40, 1}, {100, 2}, {100, 2}}};

QualitySubSystem::DeviceKind ThisDeviceKind()
{
    using enum QualitySubSystem::DeviceKind;
    // Any mobile platform that does not call itself "Android" counts as an iPhone.
    if (!Application::IsMobilePlatform())
        return Other;
    return Application::PlatformName() == "Android" ? Android : IPhone;
}

} // namespace

void QualitySubSystem::Start()
{
    Attempt([this] { AutoApply(); }, "QualitySubSystem.Start: ");
}

void QualitySubSystem::AutoApply()
{
    // Attempt gives a default-constructed result after an exception. For the bare enum that would
    // be VeryLow, so the optional is what lets a failure be told from a level.
    const std::optional<QualityLevel> level = Attempt([] {
        return std::optional{
            CalculateQualityLevel(ThisDeviceKind(), DeviceFacts::ProcessorMegahertz(), DeviceFacts::MemoryMegabytes())};
    });
    ApplyLevel(level.value_or(QualityLevel::MobileHigh));
    LockSetting();
}

void QualitySubSystem::ApplyLevel(QualityLevel level)
{
    DebugUtil::Log("QualitySubSystem.Init, set quality level [{}]", EnumName(level));
    // If SetLevel throws, the gameplay settings are skipped too, but AutoApply still goes on to
    // LockSetting.
    Attempt([level] {
        QualitySettings::SetLevel(static_cast<int>(level));
        ApplyLevelToGameplay(level);
    });
}

void QualitySubSystem::LockFPS(int fps)
{
    Application::SetTargetFrameRate(fps);
    QualitySettings::SetVSyncCount(0);
}

void QualitySubSystem::LockSetting()
{
    QualitySettings::SetVSyncCount(1);
}

QualitySubSystem::QualityLevel QualitySubSystem::CalculateQualityLevel(DeviceKind kind, int processorMegahertz,
                                                                       std::int64_t memoryMegabytes)
{
    constexpr int kEnoughMegahertz = 1250;
    constexpr int kEnoughMegabytes = 1200;

    // A fact of 0 is one that the device does not give.
    const bool slow = kind == DeviceKind::Android && processorMegahertz != 0 && processorMegahertz < kEnoughMegahertz;
    // Memory counts on both phone kinds, the clock on Android alone. An iPhone with 1199 megabytes
    // gets Medium, one with 1200 gets MobileHigh.
    const bool cramped = kind != DeviceKind::Other && memoryMegabytes != 0 && memoryMegabytes < kEnoughMegabytes;
    return slow || cramped ? QualityLevel::Medium : QualityLevel::MobileHigh;
}

void QualitySubSystem::ApplyLevelToGameplay(QualityLevel level)
{
    // The enum's value is the row: MobileHigh is 4, which gives 100 frames and anti-aliasing 2.
    // Reordering the levels means reordering the table.
    const LevelSettings& settings = kLevelSettings.at(static_cast<std::size_t>(level));
    Application::SetTargetFrameRate(settings.frameRate);
    RenderTextureFactory::Instance().SetAntiAliasing(settings.antiAliasing);
}

} // namespace lorimel
