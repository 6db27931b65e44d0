#include "bench/Benchmark.h"
#include "engine/core/Fault.h"
#include "engine/core/ScopeExit.h"
#include "engine/host/Application.h"
#include "engine/host/Heap.h"
#include "engine/host/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lorimel::bench {
namespace {

/// One process of a benchmark. Most are given the game's window; those that measure a start open their own, as the
/// game does after checking its data folder.
struct Run {
    /// Whether the process is set up as the game's is, or left as a bare program's.
    enum class Process { Game, Bare };

    Run(void (*measure)(), bool window = true, Process process = Process::Game)
        : measure(measure), window(window), process(process)
    {
    }

    void (*measure)();
    bool window;
    Process process;
};

/// The runs of a benchmark follow each other on one data folder.
using Runs = std::vector<Run>;

/// A first start, which logs in, and then second starts, each just after the bare program that is its floor: a start
/// lasts some tenths of a second, over which what else the machine does moves either by a tenth or more, so the
/// figures are the medians of several pairs.
Runs StartRuns()
{
    constexpr int kPairs = 5;
    const Run floor{MeasureBareFirstFrame, false, Run::Process::Bare};
    Runs runs{floor, {MeasureFirstStart}};
    for (int pair = 0; pair < kPairs; ++pair) {
        if (pair > 0)
            runs.push_back(floor);
        runs.emplace_back(MeasureSecondStart, false);
    }
    runs.emplace_back(ReportStarts, false, Run::Process::Bare);
    return runs;
}

const std::map<std::string, Runs> kBenchmarks = {
    {"headless", {MeasureHeadlessSpeed}},
    {"idle", {MeasureLoginWindow, MeasureMinimisedGame}},
    {"play", {MeasurePlay}},
    {"refusing-peers",
     {LogInForRefusingPeers, MeasureRefusingPeers, MeasureHostileSocketServers, MeasureUnservedBundles,
      MeasureSilentFileHost}},
    {"replies", {MeasureHostileReplies}},
    {"small-bundles", {LogInForRefusingPeers, MeasureManySmallBundles}},
    {"small-bundles-beside-files", {LogInForRefusingPeers, FillRoomPictures, MeasureManySmallBundles}},
    {"server", {MeasureServer, {MeasureNewPlayers, false}}},
    {"share-beside-copies", {{MeasureShareBesideCopies, false}}},
    {"sprites", {MeasureSprites}},
    {"start", StartRuns()},
    {"start-beside-downloads",
     {{MeasureFirstStart},
      {MeasureStartBesideNoFiles, false},
      {FillDownloadFolder},
      {MeasureStartBesideDownloads, false},
      {ForgetPackagedCopy},
      {MeasureStartCopyingBesideDownloads, false}}},
    {"home-beside-decorations", {{FillDecorations}, {MeasureHomeBesideDecorations}}},
    {"start-beside-logs",
     {{MeasureFirstStart},
      {MeasureStartBesideNoFiles, false},
      {FillLogsTo200000},
      {MeasureStartBesideLogs, false},
      {FillLogsTo1000000},
      {MeasureStartBesideLogs, false},
      {FillGrowingFolders},
      {MeasureStartBesideGrowingFolders, false}}},
};

Window* runWindow = nullptr;

/// The game's services last as long as their process, so each run gets a new one.
bool RunInChild(const Run& run, const std::string& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (run.process == Run::Process::Game)
            Heap::KeepHeadroom();
        Guard([&] {
            MillisSinceStart();
            Application::SetDataFolder(folder);
            if (!run.window) {
                run.measure();
                return;
            }
            Window window;
            runWindow = &window;
            run.measure();
        });
        std::fflush(stdout);
        std::_Exit(Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
}

bool RunApart(const Runs& runs)
{
    std::string folder = std::filesystem::temp_directory_path() / "lorimel-bench-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return false;
    const ScopeExit tidy([&] { std::filesystem::remove_all(folder); });
    return std::ranges::all_of(runs, [&](const Run& run) { return RunInChild(run, folder); });
}

} // namespace

Window& RunWindow()
{
    return *runWindow;
}

} // namespace lorimel::bench

int main(int argc, char** argv)
{
    using namespace lorimel::bench;

    std::vector<std::string> names;
    CLI::App options("Measures the game at 1334 x 750 and prints one \"name value\" line a figure.");
    options.add_option("benchmark", names, "Which to run; all when none is named")->check(CLI::IsMember(kBenchmarks));
    options.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(options, argc, argv);

    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    int exitCode = EXIT_SUCCESS;
    for (const auto& [name, benchmark] : kBenchmarks) {
        const bool wanted = names.empty() || std::ranges::find(names, name) != names.end();
        if (wanted && !RunApart(benchmark)) {
            fmt::print(stderr, "The benchmark \"{}\" failed.\n", name);
            exitCode = EXIT_FAILURE;
        }
    }
    return exitCode;
}
