/*
 * Plays one run of a script against the game, or against a bare engine with the packed content
 * only. The whole script is read and its commands looked up first, then the data folder is set,
 * the stage is built, and the lines run in order against one driver. A run ends at the last line,
 * at a restart request, which hands back the progress to continue from, or at a failure thrown
 * with its script line.
 */
#include "drive/Journey.h"

#include "app/Launch.h"
#include "app/RegisterModules.h"
#include "app/StartFailure.h"
#include "debug/gui/RegisterDevTools.h"
#include "drive/Script.h"
#include "drive/ServerSetup.h"
#include "drive/Trail.h"
#include "drive/commands/Command.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "gamedata/text/LocalizationManager.h"
#include "sdk/online/bundles/DownloadedBundles.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace lorimel::drive {
namespace {

[[noreturn]] void FailAt(const ScriptLine& line, const std::exception& error)
{
    throw Failure(fmt::format("{}: {}: {}", line.place, line.text, error.what()));
}

/// A mistyped command is found before the game has been played up to it.
Script ReadScript(const DriveOptions& options)
{
    Script script;
    // Lines of the file come before those of the command line, and the progress counts through
    // both, so a continued run must be given the same lines.
    if (!options.script.empty())
        script.AddFile(options.script);
    for (const std::string& line : options.lines)
        script.AddLine(line, "command line", {});
    for (const ScriptLine& line : script.Lines()) {
        try {
            CommandFor(line.words);
        } catch (const Failure& error) {
            FailAt(line, error);
        }
    }
    return script;
}

/// The engine with the packed content and its texts, and nothing running.
struct BareStage {
    BareStage()
    {
        RegisterModules();
        LinkPackagedBundles();
        LocalizationManager::Instance().InitConfig(true);
    }

    // Built before the constructor's body runs, so the modules are registered with the engine
    // already there.
    Engine engine;
};

std::optional<Progress> Play(const Script& script, Progress progress, Driver& driver, Trail* trail = nullptr)
{
    driver.Step();
    if (trail) {
        trail->Begin();
        // The old frame function is moved into the new one, which runs it first, so the trail
        // records the clock as the frame left it.
        driver.runFrame = [&driver, trail, step = std::move(driver.runFrame)] {
            step();
            trail->Record(driver.GetClock().UtcMillis());
        };
    }
    while (progress.nextLine < script.Lines().size()) {
        const ScriptLine& line = script.Lines()[progress.nextLine++];
        try {
            CommandFor(line.words).run(driver, Arguments(std::span(line.words).subspan(1)));
        } catch (const std::exception& error) {
            // Taken before the rethrow, whose unwinding destroys the game.
            Guard([&] { driver.Shot("failure"); });
            FailAt(line, error);
        }
        if (driver.IsRestartRequested()) {
            progress.utcMillis = driver.GetClock().UtcMillis();
            return progress;
        }
    }
    return std::nullopt;
}

/// What the game would show in a box of the system's before its window, printed as one line.
void PrintBox(const std::string& title, std::string message)
{
    std::ranges::replace(message, '\n', ' ');
    fmt::print("box: {}: {}\n", title, message);
    std::fflush(stdout);
}

} // namespace

std::optional<Progress> PlayJourney(const DriveOptions& options)
{
    const Script script = ReadScript(options);
    Application::SetDataFolder(options.dataFolder.empty() ? options.progress.temporaryFolder : options.dataFolder);
    Application::SetDevelopment(options.development);
    StartFailure::SetBox(PrintBox);
    if (options.development)
        RegisterDevTools();

    Driver driver(options.progress.utcMillis, options.seed + options.progress.nextLine, options.shotFolder);
    std::optional<Progress> progress;
    if (options.bare) {
        const BareStage stage;
        progress = Play(script, options.progress, driver);
    } else {
        std::optional<Trail> trail;
        if (!options.trail.empty())
            trail.emplace(options.trail, Application::DataFolder());
        // The end of an earlier trail overrides the progress's time, and does so before the game
        // starts.
        if (trail && trail->EndedAt())
            driver.GetClock().SetUtcMillis(*trail->EndedAt());
        const ServerChoice server = ChooseServer(script, options);
        std::optional<Launch> game;
        if (StartFailure::Guard([&] {
                game.emplace(server);
                return EXIT_SUCCESS;
            }) != EXIT_SUCCESS)
            throw Failure("the game cannot start, and says so in its message box");
        driver.server = game->Server();
        progress = Play(script, options.progress, driver, trail ? &*trail : nullptr);
    }
    // The stage has been destroyed by here, so the game no longer runs.
    DamageFiles();
    driver.CheckFaults();
    return progress;
}

} // namespace lorimel::drive
