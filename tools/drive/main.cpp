/*
 * Turns the command line into DriveOptions, plays the journey they describe, and replaces the
 * process with a fresh copy of itself when the journey hands back progress instead of ending. The
 * progress crosses over in an environment variable, so the new process parses the same arguments
 * again and then takes its line, clock and temporary folder from there. The folder belongs to the
 * whole chain of processes, and the one that ends without a restart removes it.
 */
#include "drive/Journey.h"
#include "drive/commands/Command.h"
#include "engine/assets/AssetPath.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/Heap.h"
#include "engine/render/Screen.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>

namespace {

using namespace lorimel;
using namespace lorimel::drive;
namespace fs = std::filesystem;

/// Carries the progress across a restart, as "line clock folder".
constexpr const char* kProgressVariable = "LORIMEL_DRIVE_PROGRESS";

std::string CommandHelp()
{
    std::string help = "Commands, one a line:\n";
    for (const Command& command : AllCommands())
        help += fmt::format("  {:26} {}\n", command.usage, command.help);
    return help + fmt::format("  {:26} {}\n", "include FILE", "the lines of another script");
}

void SetScreenSize(const std::string& size)
{
    const std::vector<std::string> sides = Split(size, 'x');
    const auto side = [&](std::size_t index) { return ParseNumber<int>(sides.at(index)).value_or(0); };
    // The count is tested first, so side() is not called with an index past the end. Text that is
    // no number counts as 0 and fails like any side below 1.
    if (sides.size() != 2 || side(0) < 1 || side(1) < 1)
        throw CLI::ValidationError("--size", "write it as 1024x768");
    Screen::SetSize(side(0), side(1));
}

void Describe(CLI::App& app, DriveOptions& options)
{
    app.add_option("script", options.script, "The script to play")->check(CLI::ExistingFile);
    // A vector option would otherwise take the arguments after it as well; held to one each, "-e
    // LINE FILE" leaves FILE to be the script.
    app.add_option("-e,--do", options.lines, "A line to run after the script; may be repeated")
        ->allow_extra_args(false);
    app.add_option("--data-dir", options.dataFolder, "The player's data; a fresh folder for this run by default");
    app.add_option("--trail", options.trail,
                   "Checks the save against the trail that a killed run left here, then leaves one for the next");
    app.add_option("--shots", options.shotFolder, "Where pictures go")->capture_default_str();
    app.add_option("--seed", options.seed, "For the game's chance and the monkey's")->capture_default_str();
    app.add_option_function<std::string>("--size", SetScreenSize, "The screen, as WxH");
    CLI::Option* server = app.add_option("--server", options.serverUrl, "A server to use in place of the built-in one");
    app.add_flag("--offline", options.offline, "Play without a network")->excludes(server);
    app.add_flag("--dev", options.development, "Play the development build");
    app.add_flag("--bare", options.bare, "Load the content, but do not start the game");
    for (const std::string command : {"show", "sheet"}) {
        // This runs during parsing, when the loop is over, so it holds its own copy of the
        // command.
        const auto picture = [&options, command](const std::string& path) {
            options.bare = true;
            // The picture goes before the lines given with -e and the shot after them: "--show A
            // -e B" runs show, B, shot.
            options.lines.insert(options.lines.begin(), fmt::format("{} \"{}\"", command, path));
            options.lines.push_back(fmt::format("shot \"{}\"", AssetPath::Name(path)));
        };
        app.add_option_function<std::string>("--" + command, picture, "Short for --bare, " + command + " PATH, shot");
    }
    app.footer(CommandHelp());
    app.failure_message(CLI::FailureMessage::help);
}

Progress StartingProgress(bool needsFolder)
{
    Progress progress;
    if (const char* handed = std::getenv(kProgressVariable)) {
        // With a data folder of the player's own the last field is empty, as in "12 5000 ", and
        // temporaryFolder stays empty too.
        std::istringstream(handed) >> progress.nextLine >> progress.utcMillis >> progress.temporaryFolder;
    } else if (needsFolder) {
        std::string pattern = fs::temp_directory_path() / "lorimel-drive-XXXXXX";
        // mkdtemp writes the name it chose over the X's, so the pattern is the real path
        // afterwards.
        if (!mkdtemp(pattern.data()))
            throw Failure("cannot make a data folder at " + pattern);
        progress.temporaryFolder = pattern;
    }
    return progress;
}

[[noreturn]] void Restart(const Progress& progress, char** argv)
{
    std::ostringstream handed;
    handed << progress.nextLine << ' ' << progress.utcMillis << ' ' << progress.temporaryFolder;
    setenv(kProgressVariable, handed.str().c_str(), 1);
    // Replacing the process drops whatever stdio still buffers, so it is written out first.
    std::fflush(nullptr);
    // On success this does not return; reaching the next line means that it failed.
    execv("/proc/self/exe", argv);
    throw Failure("cannot restart");
}

} // namespace

int main(int argc, char** argv)
{
    Heap::KeepHeadroom();
    DriveOptions options;
    // Must be set before Describe, which captures it as the default that the help shows.
    options.shotFolder = Application::PackagedFolder().parent_path() / "shots";
    CLI::App app("Plays a script against the whole game, on a virtual clock and without a window.");
    Describe(app, options);
    CLI11_PARSE(app, argc, argv);

    // A peer that hangs up is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    KeepDiskFreeAcrossRestart();

    int status = EXIT_SUCCESS;
    try {
        if (options.script.empty() && options.lines.empty())
            throw Failure(app.help());
        // Kept in the options, so that the cleanup below finds the folder even when playing
        // throws.
        options.progress = StartingProgress(options.dataFolder.empty());
        if (const std::optional<Progress> progress = PlayJourney(options))
            Restart(*progress, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = EXIT_FAILURE;
    }
    // A folder given with --data-dir is not named here and stays. A failed removal does not change
    // the exit status.
    if (std::error_code ignored; !options.progress.temporaryFolder.empty())
        fs::remove_all(options.progress.temporaryFolder, ignored);
    return status;
}
