/*
 * Judges the device by platform, processor speed and memory, then sets the texture flag and the
 * target frame rate to match.
 */
#include "sdk/core/device/QualityManager.h"

#include "engine/host/Application.h"
#include "platform/DeviceFacts.h"

namespace lorimel {

namespace {

constexpr int kEnoughMegahertz = 1250;
constexpr int kEnoughMegabytes = 1200;
constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;

} // namespace

void QualityManager::OnCreate()
{
    const std::string_view platform = Application::PlatformName();
    const System system = platform == "Android" ? System::Android : platform == "iOS" ? System::IOS : System::Other;
    MatchQuality(system, DeviceFacts::ProcessorMegahertz(), DeviceFacts::MemoryMegabytes());
}

void QualityManager::MatchQuality(System system, int processorMegahertz, std::int64_t memoryMegabytes)
{
    const bool slow = processorMegahertz != 0 && processorMegahertz < kEnoughMegahertz;
    const bool small = memoryMegabytes != 0 && memoryMegabytes < kEnoughMegabytes;
    // 1000 MHz with 4000 MB counts as weak on Android; on iOS the same figures pass, since only
    // memory matters there.
    if ((system == System::Android && (slow || small)) || (system == System::IOS && small))
        IsSDTexture = true;
    // Follows the flag rather than this call's figures: while it is true, a call with better ones
    // still sets 30.
    Application::SetTargetFrameRate(IsSDTexture ? kLowFrameRate : kFullFrameRate);
}

} // namespace lorimel
