#include "bench/Benchmark.h"

#include "engine/core/FrameLoop.h"
#include "engine/render/Graphics.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace lorimel::bench {

void Report(std::string_view name, double value)
{
    fmt::print("{} {}\n", name, std::round(value * 100) / 100);
}

std::vector<double> TimeEach(int count, const std::function<void()>& action)
{
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        action();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return samples;
}

double Percentile(std::vector<double> samples, double percent)
{
    std::ranges::sort(samples);
    return samples.at(std::max(CeilToInt(percent / 100 * static_cast<double>(samples.size())), 1) - 1);
}

double MillisSinceStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double RunUntilIn(const FSMState<Game>& state)
{
    constexpr double kPatienceMillis = 30'000;
    constexpr std::chrono::microseconds kFrame{16'667};

    while (MillisSinceStart() < kPatienceMillis) {
        const auto due = std::chrono::steady_clock::now() + kFrame;
        RunWholeFrame();
        if (Main::HasGame() && Main::Game().IsIn(state))
            return MillisSinceStart();
        std::this_thread::sleep_until(due);
    }
    throw std::runtime_error("the game does not get there");
}

void RunWholeFrame()
{
    FrameLoop::Step(1.0f / 60);
    if (Graphics::PrepareFrame()) {
        Graphics::DrawFrame();
        Graphics::Finish();
    }
}

} // namespace lorimel::bench
