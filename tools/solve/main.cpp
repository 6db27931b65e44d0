/*
 * Turns the command line into SolveOptions, gives the game a temporary data folder and runs the
 * solver. The options are parsed before the folder is made, so a bad command line leaves nothing
 * behind. An exception from the solver or a failed check becomes a message and a failing exit
 * status.
 */
#include "engine/core/ScopeExit.h"
#include "engine/host/Application.h"
#include "solve/Solver.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

int main(int argc, char** argv)
{
    using namespace lorimel;

    solve::SolveOptions options;
    // hardware_concurrency may give 0 when the number is unknown, and at least one worker is
    // needed.
    options.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    std::string levels;
    CLI::App app("Lets a bot play levels, and prints \"level wins tries stalls\" for each. Fails when one stalls.");
    app.add_option("--levels", levels, "Such as 1-20,35; all by default");
    app.add_option("--seeds", options.seeds, "Tries at each level")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--first-seed", options.firstSeed, "The seed of the first try")->capture_default_str();
    app.add_option("-j,--jobs", options.jobs, "Tries at a time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_flag("--needed", options.needed, "Play on past the budget, and list the moves that the wins took");
    app.add_flag("--until-won", options.untilWon, "Leave a level at its first win; fail when there is none");
    app.add_option("--shards", options.shards, "Deal the levels into so many shares")->check(CLI::PositiveNumber);
    app.add_option("--shard", options.shard, "The share to play, counted from 0")->check(CLI::NonNegativeNumber);
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    try {
        // Checked after parsing, since it compares two options that may come in either order.
        if (options.shard >= options.shards)
            throw std::invalid_argument("there is no such shard");
        if (!levels.empty())
            options.levels = solve::ParseLevels(levels);

        std::string folder = std::filesystem::temp_directory_path() / "lorimel-solve-XXXXXX";
        // mkdtemp puts the real name over the X's inside the string, so `folder` is right from
        // here on.
        if (!::mkdtemp(folder.data()))
            throw std::runtime_error("cannot make " + folder);
        // Runs on return and on a throw, after Solve has destroyed its game. The forked workers
        // leave through _Exit, so none of them removes the folder under the others.
        const ScopeExit tidy([&] { std::filesystem::remove_all(folder); });
        // Has to come before Solve, which boots the game.
        Application::SetDataFolder(folder);
        // The count is not used as the exit status itself, because only its low eight bits would
        // arrive and 256 faults would look like success.
        return solve::Solve(options) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lorimel-solve: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
