/*
 * Measures how long the game takes to start, on a fresh data folder and beside folders that hold
 * up to a million files each. Start makes one start and splits its time into Phases, which are
 * either reported at once through ReportBeside or handed on as samples, from which ReportStarts
 * later takes medians. The Fill functions prepare the data folder for the starts that follow, so
 * the order of the runs matters: a count of logs, a filled folder or a changed manifest left by
 * one run is what the next one meets.
 */
#include "app/Launch.h"
#include "bench/Benchmark.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/host/Window.h"
#include "framework/states/StateLoading.h"
#include "framework/states/StateLogout.h"
#include "platform/ShareSheet.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace lorimel::bench {
namespace {

constexpr std::string_view kLogsFilled = "logs_filled";
constexpr int kFilesInEachGrowingFolder = 1'000'000;

// Uses the steady clock, which a change of the system's time cannot move.
double MillisOf(const std::function<void()>& part)
{
    const auto start = std::chrono::steady_clock::now();
    part();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The parts of a start, which add up to its first frame.
struct Phases {
    /// From the start of the process to the window, less the check before it.
    double window = 0;
    // The check before the window and the part that Launch reports, added together.
    double dataFolder = 0;
    double engine = 0;
    double server = 0;
    /// From the game started to its first frame drawn and finished: the frame in which it boots.
    double toFirstFrame = 0;
    double firstFrame = 0;
    /// The main thread's processor time until then.
    double firstFrameCpu = 0;
    double loginScreen = 0;
    /// The longest frame until the first frame, and until a few seconds after the login screen.
    double longestFirstFrames = 0;
    double longestFrame = 0;
};

/// Long enough for what the start left to the background to have begun and been met.
constexpr double kSecondsAfterLoginScreen = 3;

/// A start as the game makes it: the data folder checked, then the window opened, then the game started in it.
Phases Start()
{
    Phases phases;
    phases.dataFolder = MillisOf(Launch::CheckDataFolder);
    // Neither timed as the check nor taken off below, so what this call itself takes counts
    // towards the window.
    Launch::StartReading();
    Window window;
    // Must come before the share of Launch is added to dataFolder, since only the check lies
    // within this span. With the window open at 120 ms after a check of 30 ms, the window took 90
    // ms.
    phases.window = MillisSinceStart() - phases.dataFolder;
    // Declared after the window, so it is destroyed first, while the window still exists.
    const Launch game;
    const double started = MillisSinceStart();
    phases.dataFolder += game.StartTimes().dataFolder;
    phases.engine = game.StartTimes().engine;
    phases.server = game.StartTimes().server;
    // The value is dropped: taking it here keeps the frames before this point out of the next
    // figure.
    TakeLongestFrameMillis();
    phases.firstFrame = RunUntilIn(StateLoading::Instance());
    phases.longestFirstFrames = TakeLongestFrameMillis();
    // Read before further frames run, as they would add their own processor time.
    phases.firstFrameCpu = ThreadCpuMillis();
    // Both are counted from the start of the process, so a first frame at 500 ms in a game started
    // at 350 ms gives 150 ms.
    phases.toFirstFrame = phases.firstFrame - started;
    phases.loginScreen = RunUntilIn(StateLogout::Instance());
    constexpr double kMillisPerSecond = 1000;
    RunFramesFor(kSecondsAfterLoginScreen * kMillisPerSecond);
    // The second taking covers the frames since the first one, so the earlier longest frame has to
    // be compared with it.
    phases.longestFrame = std::max(phases.longestFirstFrames, TakeLongestFrameMillis());
    return phases;
}

/// Empty, so that a million take next to no room on the disk, and written out before the start that meets them, as a
/// player's would be.
void Fill(const std::filesystem::path& folder, std::string_view pattern, int from, int to)
{
    std::filesystem::create_directories(folder);
    // The range leaves out its end: from 0 to 3 makes the files 0, 1 and 2, and an equal start and
    // end makes none.
    for (int number = from; number < to; ++number) {
        // The pattern is known only at run time, so one that does not fit a whole number throws
        // here. With "{:032x}", 255 becomes thirty zeros and "ff".
        const std::string name = (folder / fmt::format(fmt::runtime(pattern), number)).string();
        // A file that is already there is emptied and is no failure, so the same fill can be run
        // again.
        const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0)
            throw std::runtime_error("cannot write " + name);
        ::close(file);
    }
    ::sync();
}

// Adds only the logs that are lacking: after a fill to 200'000, one to 1'000'000 makes the numbers
// 200'000 to 999'999. The new count is handed on after the files exist, so a fill that throws does
// not claim them.
void FillLogsTo(int count)
{
    Fill(DataFolderEntries::PathOf("Logs"), "log-{}.txt", static_cast<int>(Handed(kLogsFilled)), count);
    Hand(kLogsFilled, count);
}

void ReportBeside(std::string_view what, const Phases& phases)
{
    Report(fmt::format("start_data_folder_check_ms_beside_{}", what), phases.dataFolder);
    Report(fmt::format("first_frame_ms_beside_{}", what), phases.firstFrame);
    Report(fmt::format("longest_frame_ms_beside_{}", what), phases.longestFrame);
    Report(fmt::format("login_screen_ms_beside_{}", what), phases.loginScreen);
}

std::filesystem::path DownloadFolder()
{
    return DataFolderEntries::PathOf("DownLoad/android");
}

/// The folder of a bundle that the package copied there.
std::filesystem::path ABundlesFolder()
{
    // Bundles lying directly in the download folder are passed over. The order of the walk is not
    // fixed, so any folder that holds a bundle may be the one returned.
    for (const auto& entry : std::filesystem::recursive_directory_iterator{DownloadFolder()}) {
        if (entry.path().extension() == ".ab" && entry.path().parent_path() != DownloadFolder())
            return entry.path().parent_path();
    }
    throw std::runtime_error("the download folder holds no bundle in a folder");
}

} // namespace

void MeasureFirstStart()
{
    // This run is given a window by its process, so it makes the Launch itself; Start would open a
    // second one.
    const Launch game;
    Report("first_start_login_screen_ms", RunUntilIn(StateLogout::Instance()));
}

void MeasureSecondStart()
{
    // The figures are handed on rather than reported, because each second start has a process of
    // its own and ReportStarts needs the samples of them all.
    const Phases phases = Start();
    HandSample("start_window_ms", phases.window);
    HandSample("start_data_folder_check_ms", phases.dataFolder);
    HandSample("start_engine_ms", phases.engine);
    HandSample("start_server_ms", phases.server);
    HandSample("start_to_first_frame_ms", phases.toFirstFrame);
    HandSample("first_frame_ms", phases.firstFrame);
    HandSample("first_frame_cpu_ms", phases.firstFrameCpu);
    // Over the floor that the run just before measured, on the machine as it was then.
    const double floor = Handed("bare_first_frame_ms");
    const double cpuFloor = Handed("bare_first_frame_cpu_ms");
    // Without both floors there is nothing to divide by, and the pair gives no ratio. A first
    // frame at 600 ms over a floor of 400 ms gives 1.5.
    if (floor > 0 && cpuFloor > 0) {
        HandSample("first_frame_over_bare_first_frame", phases.firstFrame / floor);
        HandSample("first_frame_cpu_over_bare_first_frame_cpu", phases.firstFrameCpu / cpuFloor);
    }
    HandSample("login_screen_ms", phases.loginScreen);
}

void ReportStarts()
{
    constexpr std::string_view kFigures[] = {"bare_first_frame_ms",
                                             "bare_first_frame_cpu_ms",
                                             "start_window_ms",
                                             "start_data_folder_check_ms",
                                             "start_engine_ms",
                                             "start_server_ms",
                                             "start_to_first_frame_ms",
                                             "first_frame_ms",
                                             "first_frame_cpu_ms",
                                             "first_frame_over_bare_first_frame",
                                             "first_frame_cpu_over_bare_first_frame_cpu",
                                             "login_screen_ms"};
    constexpr double kMedian = 50;
    constexpr double kHighest = 100;
    for (const std::string_view figure : kFigures) {
        // A figure without samples is left out, so Percentile is not asked about an empty list.
        if (const std::vector<double> samples = HandedSamples(figure); !samples.empty())
            Report(figure, Percentile(samples, kMedian));
    }
    const std::vector<double> ratios = HandedSamples("first_frame_over_bare_first_frame");
    // Reported even when it is zero, which shows that no start had a floor to be compared with.
    Report("start_pairs", static_cast<double>(ratios.size()));
    if (!ratios.empty()) {
        Report("first_frame_over_bare_first_frame_lowest", Percentile(ratios, 0));
        Report("first_frame_over_bare_first_frame_highest", Percentile(ratios, kHighest));
    }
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

void FillGrowingFolders()
{
    const struct {
        std::string_view folder;
        std::string_view pattern;
    } kGrowing[] = {
        {"HTTPCache", "{:032x}"},
        {"DownLoad/android/room_img", "{:032x}"},
        {"Shared", "shared-{}.jpg"},
        {"Export", "level-{}.json"},
    };
    // Four folders with a million files each, so four million in all.
    for (const auto& [folder, pattern] : kGrowing)
        Fill(DataFolderEntries::PathOf(folder), pattern, 0, kFilesInEachGrowingFolder);
}

void FillRoomPictures()
{
    Fill(DataFolderEntries::PathOf("DownLoad/android/room_img"), "{:032x}", 0, kFilesInEachGrowingFolder);
}

void MeasureStartBesideNoFiles()
{
    ReportBeside("no_files", Start());
}

void MeasureStartBesideLogs()
{
    // The count goes into the name, which keeps the starts beside 200000 and 1000000 logs apart.
    ReportBeside(fmt::format("{}_logs", static_cast<int>(Handed(kLogsFilled))), Start());
}

void FillDownloadFolder()
{
    // The bundle's folder is looked up before the next line puts a million files into the folder
    // that the lookup walks.
    Fill(ABundlesFolder(), "old-{}.ab", 0, kFilesInEachGrowingFolder);
    Fill(DownloadFolder(), "stale-{}.ab", 0, kFilesInEachGrowingFolder);
    Fill(DownloadFolder() / "ui/remotedyn", "{:032x}.png", 0, kFilesInEachGrowingFolder);
}

void MeasureStartBesideDownloads()
{
    ReportBeside(fmt::format("{}_files_in_the_download_folder", kFilesInEachGrowingFolder), Start());
}

void ForgetPackagedCopy()
{
    // A manifest of another version: the package's bundles are copied again, into an emptied folder.
    const std::filesystem::path manifest = DownloadFolder() / "Version.txt";
    // Throws when the manifest cannot be read, so a start must have put one there before this run.
    Json local = ParseJson(ReadFile(manifest).value());
    local["Version"] = "v0_0_1";
    if (!WriteFile(manifest, ToText(local)))
        throw std::runtime_error("cannot write the local manifest");
    Fill(DownloadFolder() / "ui/remotedyn", "{:032x}.png", 0, kFilesInEachGrowingFolder);
}

void MeasureStartCopyingBesideDownloads()
{
    // Reported before the check below, so the figures are given even when that check fails the
    // run.
    ReportBeside(fmt::format("{}_files_in_the_download_folder_copying_the_package", kFilesInEachGrowingFolder),
                 Start());
    // The first of the files that FillDownloadFolder left directly in this folder; it stands for
    // the rest.
    if (std::filesystem::exists(DownloadFolder() / "stale-0.ab"))
        throw std::runtime_error("the start did not empty the download folder for the package's copy");
}

void MeasureShareBesideCopies()
{
    // Numbered from 1, so the end is one higher to make a full million.
    Fill(DataFolderEntries::PathOf("Shared"), "Lorimel {}.jpg", 1, kFilesInEachGrowingFolder + 1);
    const std::filesystem::path picture = Application::DataFolder() / "picture.jpg";
    if (!WriteFile(picture, "a picture"))
        throw std::runtime_error("cannot write " + picture.string());
    // Only the call to Show is timed; the copies and the picture are written beforehand.
    Report(fmt::format("share_ms_beside_{}_shared_copies", kFilesInEachGrowingFolder),
           MillisOf([&] { ShareSheet::Show({.file = picture, .title = "My room"}); }));
}

void MeasureStartBesideGrowingFolders()
{
    ReportBeside(fmt::format("{}_files_in_each_growing_folder", kFilesInEachGrowingFolder), Start());
}

} // namespace lorimel::bench
