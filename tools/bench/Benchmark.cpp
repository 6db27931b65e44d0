/*
 * Holds the timing, pacing and reporting that the benchmarks share. Figures pass between processes
 * through a table in shared memory, where a run leaves them by name and a later run looks them up.
 * Times come from a steady clock that starts at its first use, and the frame runners step the game
 * at about 60 frames a second while noting the longest frame.
 */
#include "bench/Benchmark.h"

#include "engine/core/FrameLoop.h"
#include "engine/render/Graphics.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"

#include <fmt/format.h>

#include <sys/mman.h>
#include <time.h>

#include <array>
#include <chrono>
#include <cstring>
#include <new>
#include <span>
#include <thread>

namespace lorimel::bench {

namespace {

// Holds its characters in place, with no pointers, so that it can lie in memory shared between
// processes. An empty name marks a free slot, and a name must fit in 63 characters to be found
// again.
struct HandedFigure {
    std::array<char, 64> name{};
    double value = 0;
};

/// Shared by the process that runs the benchmarks and every process that it forks: made before the first fork.
std::span<HandedFigure> HandedFigures()
{
    constexpr std::size_t kFigures = 256;
    static const std::span<HandedFigure> figures = [] {
        void* page =
            ::mmap(nullptr, kFigures * sizeof(HandedFigure), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED)
            throw std::runtime_error("no memory to hand figures on");
        return std::span{new (page) HandedFigure[kFigures], kFigures};
    }();
    return figures;
}

// Makes the table as the program starts. If a forked process were the first to make it, its
// figures would stay in that process.
[[maybe_unused]] const std::span<HandedFigure> madeBeforeAnyFork = HandedFigures();

} // namespace

void Hand(std::string_view name, double value)
{
    for (HandedFigure& figure : HandedFigures()) {
        // Slots fill from the front and are never freed, so the first empty one proves that the
        // name is not further on. A known name has its value overwritten; once 256 other names
        // fill the table, the figure is dropped.
        if (figure.name[0] == '\0' || std::string_view{figure.name.data()} == name) {
            std::memcpy(figure.name.data(), name.data(), std::min(name.size(), figure.name.size() - 1));
            figure.value = value;
            return;
        }
    }
}

double Handed(std::string_view name)
{
    for (const HandedFigure& figure : HandedFigures()) {
        if (std::string_view{figure.name.data()} == name)
            return figure.value;
    }
    return 0;
}

void HandSample(std::string_view name, double value)
{
    // The count is kept under "name#" and the samples under "name#0", "name#1" and so on. With a
    // count of 2, the new sample goes to "name#2" and the count becomes 3. So n samples take n + 1
    // slots.
    const std::string count = fmt::format("{}#", name);
    const int taken = static_cast<int>(Handed(count));
    Hand(fmt::format("{}#{}", name, taken), value);
    Hand(count, taken + 1);
}

std::vector<double> HandedSamples(std::string_view name)
{
    std::vector<double> samples;
    for (int taken = 0, count = static_cast<int>(Handed(fmt::format("{}#", name))); taken < count; ++taken)
        samples.push_back(Handed(fmt::format("{}#{}", name, taken)));
    return samples;
}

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
    // Takes the nearest rank: for 50 samples at 99 percent, 49.5 rounds up to 50, which is index
    // 49, the largest. The lowest rank is 1, so with no samples `at` throws.
    return samples.at(std::max(CeilToInt(percent / 100 * static_cast<double>(samples.size())), 1) - 1);
}

double MillisSinceStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadCpuMillis()
{
    timespec used{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    constexpr double kMillisPerSecond = 1000;
    constexpr double kNanosPerMilli = 1e6;
    return static_cast<double>(used.tv_sec) * kMillisPerSecond + static_cast<double>(used.tv_nsec) / kNanosPerMilli;
}

namespace {

double longestFrame = 0;

} // namespace

double TakeLongestFrameMillis()
{
    return std::exchange(longestFrame, 0);
}

void RunFramesFor(double millis)
{
    constexpr std::chrono::microseconds kFrame{16'667};
    const double until = MillisSinceStart() + millis;
    while (MillisSinceStart() < until) {
        // Set before the frame runs, so the frame's own work counts towards its 16.667 ms. After a
        // slow frame the next starts at once, and lost time is not caught up.
        const auto due = std::chrono::steady_clock::now() + kFrame;
        RunWholeFrame();
        std::this_thread::sleep_until(due);
    }
}

double RunUntilIn(const FSMState<Game>& state)
{
    constexpr double kPatienceMillis = 30'000;
    constexpr std::chrono::microseconds kFrame{16'667};

    // The 30 seconds count from the first call of MillisSinceStart, not from the start of this
    // wait.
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
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Step(1.0f / 60);
    if (Graphics::PrepareFrame()) {
        Graphics::DrawFrame();
        Graphics::Finish();
    }
    // A frame that was not drawn counts too, with the time of its step and of the check.
    longestFrame = std::max(
        longestFrame, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

} // namespace lorimel::bench
