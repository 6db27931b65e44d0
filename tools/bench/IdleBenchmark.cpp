#include "app/Launch.h"
#include "bench/Benchmark.h"
#include "engine/host/MainLoop.h"
#include "engine/render/Graphics.h"
#include "framework/states/StateLogout.h"

#include <SDL.h>
#include <sys/resource.h>

#include <thread>

namespace lorimel::bench {
namespace {

constexpr double kSettlingMillis = 4'000;
constexpr std::chrono::seconds kMeasured{20};

double CpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The login window, once its opening movements are over.
void ReachLoginWindow()
{
    const double settled = RunUntilIn(StateLogout::Instance()) + kSettlingMillis;
    while (MillisSinceStart() < settled) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds{16'667};
        RunWholeFrame();
        std::this_thread::sleep_until(due);
    }
}

} // namespace

/// The game's own loop for a while, and the share of one core that the whole process takes meanwhile.
double CoreShareOfMainLoop(bool minimised)
{
    if (minimised) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        SDL_PushEvent(&event);
    }
    const std::jthread ending{[] {
        std::this_thread::sleep_for(kMeasured);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }};
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    MainLoop(RunWindow()).Run();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return (CpuSeconds() - cpuBefore) / wall.count() * 100;
}

void MeasureLoginWindow()
{
    const Launch game;
    ReachLoginWindow();
    const std::int64_t drawn = Graphics::Stats().framesDrawn;
    Report("login_window_cpu_percent", CoreShareOfMainLoop(false));
    Report("login_window_frames_drawn", static_cast<double>(Graphics::Stats().framesDrawn - drawn));
}

void MeasureMinimisedGame()
{
    const Launch game;
    ReachLoginWindow();
    Report("minimised_cpu_percent", CoreShareOfMainLoop(true));
}

} // namespace lorimel::bench
