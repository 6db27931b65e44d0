#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace lorimel {
class Game;
class Window;
template <class T>
class FSMState;
} // namespace lorimel

namespace lorimel::bench {

/// Each benchmark runs in a process of its own, with a window that nobody sees and an empty data folder, and prints
/// its figures with `Report`. A new one is a function here and a line in main.cpp.
void MeasureSprites();
void MeasurePlay();
void MeasureHeadlessSpeed();
void MeasureFirstStart();
/// A second start, beside the floor under it that the run before measured: each pair leaves its figures as samples,
/// which `ReportStarts` gives the medians of.
void MeasureSecondStart();
/// The floor under the start: a bare program that opens the same window and draws one frame.
void MeasureBareFirstFrame();
void ReportStarts();
/// A start beside many logs, and then beside as many files in each of the other folders that grow: as fast as beside
/// none, for the start goes through them off the main thread.
void FillLogsTo200000();
void FillLogsTo1000000();
void FillGrowingFolders();
/// A million files among the downloads, where the room pictures are kept.
void FillRoomPictures();
void MeasureStartBesideNoFiles();
void MeasureStartBesideLogs();
void MeasureStartBesideGrowingFolders();
/// A start beside a million files in the download folder, a million in one bundle's folder and a million fetched
/// decorations; then the same with a new package, whose bundles are copied into that folder, emptied first.
void FillDownloadFolder();
void MeasureStartBesideDownloads();
void ForgetPackagedCopy();
void MeasureStartCopyingBesideDownloads();
/// The way home beside a million decorations that were fetched one by one, which the game clears as it starts.
void FillDecorations();
/// A share beside a million copies shared before.
void MeasureShareBesideCopies();
void MeasureHomeBesideDecorations();
void MeasureLoginWindow();
void MeasureMinimisedGame();
void MeasureServer();
/// The server's processor time for a new player, beside none and beside 100,000.
void MeasureNewPlayers();
void LogInForRefusingPeers();
void MeasureRefusingPeers();
void MeasureHostileSocketServers();
void MeasureUnservedBundles();
void MeasureSilentFileHost();
void MeasureManySmallBundles();
/// How long the checker of reply values takes over the largest replies that it may be given.
void MeasureHostileReplies();

/// Runs the game's own loop for a while, in its window or minimised, and gives the share of one core that the whole
/// process took meanwhile.
double CoreShareOfMainLoop(bool minimised);

/// The window of the run's process.
Window& RunWindow();

/// Counts from its first call, which a run's process makes before it opens the window.
double MillisSinceStart();
/// The processor time that the calling thread has taken since it began. Unlike the time on the clock, it hardly
/// depends on what else the machine is doing.
double ThreadCpuMillis();

void Report(std::string_view name, double value);

/// Leaves a figure for a later run of the same benchmark, which runs in a process of its own.
void Hand(std::string_view name, double value);
/// A figure that an earlier run left; zero for none.
double Handed(std::string_view name);
/// Leaves one more sample of a figure for a later run, which `HandedSamples` gives all of, in the order left.
void HandSample(std::string_view name, double value);
std::vector<double> HandedSamples(std::string_view name);

/// Runs an action so many times and gives the milliseconds that each took.
std::vector<double> TimeEach(int count, const std::function<void()>& action);

/// The value that `percent` of the samples do not exceed.
double Percentile(std::vector<double> samples, double percent);

/// Steps the world by a sixtieth of a second, and draws and finishes the frame unless it looks like the last.
void RunWholeFrame();
/// The longest that a whole frame took since the last call.
double TakeLongestFrameMillis();
/// Runs whole frames at the pace of a display for so long.
void RunFramesFor(double millis);

/// At the pace of a display, since the loading bar moves by frames. Gives the time at which the state was entered.
double RunUntilIn(const FSMState<Game>& state);

} // namespace lorimel::bench
