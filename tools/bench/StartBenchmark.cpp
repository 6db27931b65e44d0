#include "app/Launch.h"
#include "bench/Benchmark.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/host/Window.h"
#include "framework/states/StateLoading.h"
#include "framework/states/StateLogout.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace lorimel::bench {
namespace {

constexpr std::string_view kLogsFilled = "logs_filled";

double MillisOf(const std::function<void()>& part)
{
    const auto start = std::chrono::steady_clock::now();
    part();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Phases {
    double window = 0;
    double dataFolder = 0;
    double server = 0;
    double firstFrame = 0;
    /// The main thread's processor time until then.
    double firstFrameCpu = 0;
    double loginScreen = 0;
};

/// A start as the game makes it: the data folder checked, then the window opened, then the game started in it.
Phases Start()
{
    Phases phases;
    phases.dataFolder = MillisOf(Launch::CheckDataFolder);
    Window window;
    phases.window = MillisSinceStart();
    const Launch game;
    phases.dataFolder += game.StartTimes().dataFolder;
    phases.server = game.StartTimes().server;
    phases.firstFrame = RunUntilIn(StateLoading::Instance());
    phases.firstFrameCpu = ThreadCpuMillis();
    phases.loginScreen = RunUntilIn(StateLogout::Instance());
    return phases;
}

/// Each a log of one line, as the game exports them.
void FillLogsTo(int count)
{
    const std::filesystem::path logs = DataFolderEntries::PathOf("Logs");
    std::filesystem::create_directories(logs);
    constexpr std::string_view kLine = "a line of a log\n";
    for (int number = static_cast<int>(Handed(kLogsFilled)); number < count; ++number) {
        const std::string name = (logs / fmt::format("log-{}.txt", number)).string();
        const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0 || ::write(file, kLine.data(), kLine.size()) != static_cast<ssize_t>(kLine.size()))
            throw std::runtime_error("cannot write " + name);
        ::close(file);
    }
    Hand(kLogsFilled, count);
}

} // namespace

void MeasureFirstStart()
{
    const Launch game;
    Report("first_start_login_screen_ms", RunUntilIn(StateLogout::Instance()));
}

void MeasureSecondStart()
{
    const Phases phases = Start();
    const double floor = Handed("bare_first_frame_ms");
    const double cpuFloor = Handed("bare_first_frame_cpu_ms");
    Report("start_window_ms", phases.window);
    Report("start_data_folder_check_ms", phases.dataFolder);
    Report("start_server_ms", phases.server);
    Report("first_frame_ms", phases.firstFrame);
    Report("first_frame_cpu_ms", phases.firstFrameCpu);
    if (floor > 0 && cpuFloor > 0) {
        Report("first_frame_over_bare_first_frame", phases.firstFrame / floor);
        Report("first_frame_cpu_over_bare_first_frame_cpu", phases.firstFrameCpu / cpuFloor);
    }
    Report("login_screen_ms", phases.loginScreen);
}

void FillLogsTo200000()
{
    constexpr int kLogs = 200'000;
    FillLogsTo(kLogs);
}

void FillLogsTo1000000()
{
    constexpr int kLogs = 1'000'000;
    FillLogsTo(kLogs);
}

void MeasureStartBesideLogs()
{
    const Phases phases = Start();
    const int logs = static_cast<int>(Handed(kLogsFilled));
    Report(fmt::format("start_data_folder_check_ms_beside_{}_logs", logs), phases.dataFolder);
    Report(fmt::format("first_frame_ms_beside_{}_logs", logs), phases.firstFrame);
}

} // namespace lorimel::bench
