#include "engine/host/MainLoop.h"

#include "engine/core/Fault.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace lorimel {
namespace {

using Seconds64 = std::chrono::duration<double>;

/// SDL's own wait for events polls a thousand times a second under some video drivers.
constexpr std::chrono::milliseconds kPausedSleep{100};
/// When the display paces the frames, the loop's own limit is this much looser, so that the two never beat.
constexpr double kVSyncSlack = 0.97;

} // namespace

int MainLoop::Run()
{
    while (!Application::IsQuitRequested()) {
        window_.PumpEvents();
        if (Application::IsPaused()) {
            std::this_thread::sleep_for(kPausedSleep);
            lastStep_ = due_ = Steady::now();
        } else {
            RunFrame();
        }
    }
    return Application::ExitCode();
}

void MainLoop::RunFrame()
{
    const Steady::time_point now = Steady::now();
    FrameLoop::Step(static_cast<float>(Seconds64(now - std::exchange(lastStep_, now)).count()));

    bool presented = false;
    Guard([&] { presented = window_.Present(); });
    WaitForNextFrame(presented);
}

void MainLoop::WaitForNextFrame(bool presented)
{
    const int displayRate = window_.RefreshRate();
    const int target = Application::TargetFrameRate();
    const bool followsDisplay = target <= 0 || target >= displayRate;

    double seconds = 1.0 / (followsDisplay ? displayRate : target);
    if (presented && followsDisplay && QualitySettings::VSyncCount() > 0)
        seconds *= kVSyncSlack;

    // A late frame is not made up for.
    due_ = std::max(due_ + std::chrono::duration_cast<Steady::duration>(Seconds64(seconds)), Steady::now());
    std::this_thread::sleep_until(due_);
}

} // namespace lorimel
