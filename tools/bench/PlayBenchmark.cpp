#include "app/Launch.h"
#include "bench/Benchmark.h"
#include "bench/MemoryParts.h"
#include "drive/Script.h"
#include "drive/commands/Command.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <time.h>
#include <unistd.h>

namespace lorimel::bench {
namespace {

constexpr std::int64_t kSomeDayMillis = 1'800'000'000'000;
constexpr int kWarmUpLevels = 10;
constexpr int kCountedLevels = 100;

/// A full board with `middle` in its middle row.
std::string Board(std::string_view rules, std::string_view middle = ". . .")
{
    constexpr std::string_view kFourRows =
        "; . . . . . . . . .; . . . . . . . . .; . . . . . . . . .; . . . . . . . . .";
    return fmt::format("{0}{1}; . . . {2} . . .{1}", rules, kFourRows, middle);
}

/// A line of /proc/self/status, such as "VmRSS:".
double Megabytes(std::string_view field)
{
    constexpr double kKilobytesEach = 1024;
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes)
            return kilobytes / kKilobytesEach;
    }
    throw std::runtime_error("the memory in use cannot be read");
}

/// Nanoseconds that the software renderer's own threads have run so far. Unlike the time of a frame, it hardly
/// depends on what else the machine is doing.
double RendererThreadsNanos()
{
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm{task.path() / "comm"};
        std::string name;
        std::getline(comm, name);
        if (!name.starts_with("llvmpipe"))
            continue;
        std::ifstream stat{task.path() / "schedstat"};
        double nanos = 0;
        stat >> nanos;
        total += nanos;
    }
    return total;
}

/// Nanoseconds that this thread has run so far.
double ThreadNanos()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

/// What the files of the data folder take, the built-in server's included. The databases' write-ahead logs are left
/// out: they grow to a few megabytes, and are then written over from their start at each checkpoint.
double DataFolderKilobytes()
{
    constexpr double kBytesEach = 1024;
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::DataFolder())) {
        if (const std::string name = entry.path().filename(); name.ends_with("-wal") || name.ends_with("-shm"))
            continue;
        std::error_code failure;
        const std::uintmax_t size = entry.is_regular_file(failure) ? entry.file_size(failure) : 0;
        bytes += failure ? 0 : size;
    }
    return static_cast<double>(bytes) / kBytesEach;
}

struct Frames {
    /// The CPU time of this thread in drawing and finishing them.
    double drawNanos = 0;
    /// The update and the making of the draw list; then the whole frame, for those that were drawn.
    std::vector<double> updateMillis;
    std::vector<double> wholeMillis;
    int mostDrawCalls = 0;
};

/// The real game, played by the driver's commands.
class Player {
public:
    Player()
    {
        driver_.runFrame = [this, step = std::move(driver_.runFrame)] {
            step();
            AfterFrame();
        };
        driver_.Step();
    }

    /// Called after every frame from now on.
    void Observe(std::function<void()> observer) { observer_ = std::move(observer); }

    void Play(const std::vector<std::string>& lines)
    {
        drive::Script script;
        for (const std::string& line : lines)
            script.AddLine(line, "benchmark", {});
        for (const drive::ScriptLine& line : script.Lines())
            drive::CommandFor(line.words).run(driver_, drive::Arguments(std::span(line.words).subspan(1)));
    }

    /// The same, drawing and timing each frame.
    void Watch(Frames& frames, const std::vector<std::string>& lines)
    {
        RunDrawnFrame();
        const auto unseen = std::exchange(driver_.runFrame, [this, &frames] {
            TimeFrame(frames);
            AfterFrame();
        });
        Play(lines);
        driver_.runFrame = unseen;
    }

    /// From the home screen and back to it, with a look at each scene so that its pictures are loaded.
    void WinALevel()
    {
        Play({"set-level 2 " + Board("moves 9; colors 3; goal R 8"), "close-window", "open-window GameStartPanel 0",
              "tap GameStartPanel/**/PlayButton/GreenImage", "wait-for GameTargetPanel", "wait-turn"});
        RunDrawnFrame();
        Play({"play-level", "tap GameWinPanel/**/ContinueButton", "wait-for UIDecorationMain", "wait 2"});
        RunDrawnFrame();
    }

    void RunDrawnFrame()
    {
        RunWholeFrame();
        AfterFrame();
    }

private:
    void AfterFrame()
    {
        if (observer_)
            observer_();
    }

    static void TimeFrame(Frames& frames)
    {
        const double start = MillisSinceStart();
        FrameLoop::Step(drive::Driver::kFrameSeconds);
        const bool changed = Graphics::PrepareFrame();
        frames.updateMillis.push_back(MillisSinceStart() - start);
        if (!changed)
            return;
        const double ownBefore = ThreadNanos();
        Graphics::DrawFrame();
        Graphics::Finish();
        frames.drawNanos += ThreadNanos() - ownBefore;
        frames.wholeMillis.push_back(MillisSinceStart() - start);
        frames.mostDrawCalls = std::max(frames.mostDrawCalls, Graphics::Stats().drawCalls);
    }

    drive::Driver driver_{kSomeDayMillis, 1, {}};
    Launch game_;
    std::function<void()> observer_;
};

/// Once it has settled, with nothing to do and nothing to buy.
void MeasureStillHome(Player& player)
{
    // The room's picture gains its full detail over the frames drawn after it comes to rest, which the driver's
    // waiting does not draw. The game's own loop would have drawn them while the player looked.
    constexpr int kMostSettlingFrames = 60;
    player.Play({"wait 5"});
    for (int frame = 0; frame < kMostSettlingFrames; ++frame) {
        const std::int64_t drawn = Graphics::Stats().framesDrawn;
        player.RunDrawnFrame();
        if (Graphics::Stats().framesDrawn == drawn)
            break;
    }
    const std::int64_t drawn = Graphics::Stats().framesDrawn;
    Report("still_screen_cpu_percent", CoreShareOfMainLoop(false));
    Report("still_screen_frames_drawn", static_cast<double>(Graphics::Stats().framesDrawn - drawn));
}

void MeasureHome(Player& player)
{
    Frames frames;
    player.Play({"set-goods Star 1", "wait 5"});
    player.Watch(frames,
                 {"wait 2", "tap UIDecorationMain/**/BtnRoomList", "wait 1", "tap GameTask/**/DoButton", "wait 5"});
    Report("room_frame_p95_ms", Percentile(frames.wholeMillis, 95));
    Report("room_frame_median_ms", Percentile(frames.wholeMillis, 50));
}

/// A window of the home opened again once the device has let go of its pictures, which the longest frame shows;
/// beside it, the same window opened again at once, while its pictures are still on the device.
void MeasureReopenedWindow(Player& player)
{
    const auto longestOpening = [&player] {
        Frames frames;
        player.Watch(frames, {"open-window GameShopPanel", "wait-for GameShopPanel", "wait 1"});
        player.Play({"close-window", "wait 1"});
        return std::ranges::max(frames.wholeMillis);
    };
    longestOpening();
    Report("window_reopen_at_once_frame_ms", longestOpening());
    // The game's clock moves on undrawn; the first frame drawn after it lets the window's pictures go.
    player.Play({"wait 6"});
    player.RunDrawnFrame();
    Report("window_reopen_frame_ms", longestOpening());
}

void MeasureMatch(Player& player)
{
    constexpr std::string_view kEndless = "moves 50; colors 5; goal R 999";
    Frames entering;
    player.Play({"set-level 2 " + Board(kEndless), "close-window", "open-window GameStartPanel 0"});
    player.Watch(entering, {"tap GameStartPanel/**/PlayButton/GreenImage", "wait-for GameTargetPanel", "wait-turn"});
    Report("level_load_ms", Percentile(entering.wholeMillis, 100));

    Frames mixes;
    double rendererNanos = 0;
    // Colour bombs with each other kind, and rockets and bombs in pairs.
    for (const std::string_view pair : {"% % .", "% > .", "% @ .", "@ @ .", "> @ .", "> ^ ."}) {
        player.Play({"try-level " + Board(kEndless, pair), "wait 4"});
        const double before = RendererThreadsNanos();
        player.Watch(mixes, {"tap-cell 4 4", "wait 1", "wait-turn"});
        rendererNanos += RendererThreadsNanos() - before;
    }
    Report("match_update_p99_ms", Percentile(mixes.updateMillis, 99));
    Report("match_draw_calls", mixes.mostDrawCalls);
    Report("match_frame_p95_ms", Percentile(mixes.wholeMillis, 95));
    Report("match_frame_median_ms", Percentile(mixes.wholeMillis, 50));
    const auto drawn = static_cast<double>(mixes.wholeMillis.size());
    Report("match_draw_cpu_ms", mixes.drawNanos / 1e6 / drawn);
    Report("match_renderer_threads_cpu_ms", rendererNanos / 1e6 / drawn);

    player.Play({"try-level " + Board("moves 9; colors 3; goal R 8"), "play-level",
                 "tap GameWinPanel/**/ContinueButton", "wait-for UIDecorationMain", "wait 2"});
}

void MeasureMemory(Player& player)
{
    for (int level = 0; level < kWarmUpLevels; ++level)
        player.WinALevel();
    Report("peak_rss_mb", Megabytes("VmHWM:"));

    const double before = Megabytes("VmRSS:");
    const double folderBefore = DataFolderKilobytes();
    for (int level = 0; level < kCountedLevels; ++level)
        player.WinALevel();
    Report("growth_mb_per_100_levels", Megabytes("VmRSS:") - before);
    Report("data_folder_growth_kb_per_100_levels", DataFolderKilobytes() - folderBefore);
}

} // namespace

void FillDecorations()
{
    constexpr int kDecorations = 1'000'000;
    for (const char* folder : {"DownLoad/android/ui/remotedyn", "DownLoad/android/scene/remotedyn"}) {
        const std::filesystem::path path = Application::DataFolder() / folder;
        std::filesystem::create_directories(path);
        for (int number = 0; number < kDecorations / 2; ++number) {
            const std::string name = (path / fmt::format("{:032x}.png", number)).string();
            const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (file < 0)
                throw std::runtime_error("cannot write " + name);
            ::close(file);
        }
    }
    ::sync();
}

void MeasureHomeBesideDecorations()
{
    const double began = MillisSinceStart();
    Player player;
    Report("launch_ms_beside_1000000_fetched_decorations", MillisSinceStart() - began);
    Frames frames;
    player.Watch(frames, {"wait-for PrivacyDialog", "tap PrivacyDialog/Panel/AgreeButton", "skip-tutorials",
                          "wait-for UILogin", "tap UILogin/BtnPlaygame", "wait-for UIDecorationMain", "wait 2"});
    Report("longest_frame_ms_to_home_beside_1000000_fetched_decorations", std::ranges::max(frames.updateMillis));
}

void MeasurePlay()
{
    Player player;
    player.Play({"wait-for PrivacyDialog", "tap PrivacyDialog/Panel/AgreeButton", "skip-tutorials", "wait-for UILogin",
                 "tap UILogin/BtnPlaygame", "wait-for UIDecorationMain"});
    MeasureStillHome(player);
    MeasureHome(player);
    MeasureMatch(player);
    MeasureMemory(player);
    Report("peak_rss_over_bare_peak_rss", Megabytes("VmHWM:") / Handed("bare_peak_rss_mb"));
    // Last, so that it adds nothing to the figures above.
    MeasureReopenedWindow(player);
}

void MeasureMemoryParts()
{
    // What the largest resident size seen so far was made of, read again only when a frame has gone a megabyte past it.
    constexpr double kNewPeakMegabytes = 1;
    double highest = 0;
    std::optional<MemoryParts> atPeak;
    const auto look = [&] {
        if (MemoryParts::ResidentNow() < highest + kNewPeakMegabytes)
            return;
        atPeak = MemoryParts::Now();
        highest = atPeak->resident;
    };
    const auto reportAt = [](std::string_view where) {
        Report(fmt::format("memory_rss_mb_{}", where), MemoryParts::ResidentNow());
    };

    Player player;
    player.Observe(look);
    player.Play(
        {"wait-for PrivacyDialog", "tap PrivacyDialog/Panel/AgreeButton", "skip-tutorials", "wait-for UILogin"});
    player.RunDrawnFrame();
    reportAt("at_the_login_window");
    player.Play({"tap UILogin/BtnPlaygame", "wait-for UIDecorationMain"});
    MeasureStillHome(player);
    reportAt("in_the_home");
    MeasureHome(player);
    MeasureMatch(player);
    reportAt("after_the_match");
    for (int level = 0; level < kWarmUpLevels; ++level)
        player.WinALevel();
    reportAt("after_ten_levels");

    Report("memory_peak_rss_mb", Megabytes("VmHWM:"));
    Report("memory_at_peak_rss_mb", atPeak ? atPeak->resident : 0);
    for (const MemoryParts::Part& part : atPeak ? atPeak->parts : std::vector<MemoryParts::Part>{})
        Report(fmt::format("memory_at_peak_{}", part.name), part.megabytes);
}

void MeasureBarePeak()
{
    MeasureBareFirstFrame();
    Hand("bare_peak_rss_mb", Megabytes("VmHWM:"));
    Report("bare_peak_rss_mb", Handed("bare_peak_rss_mb"));
}

} // namespace lorimel::bench
