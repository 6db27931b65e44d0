/*
 * Reads the command line into the pack options, registers the engine's modules, runs the packer
 * once and prints each problem it returns to stderr. The exit code tells a build script the
 * outcome: success needs an empty set of problems, while a single problem or a thrown exception
 * gives failure.
 */
#include "app/RegisterModules.h"
#include "engine/host/Application.h"
#include "pack/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    using namespace lorimel;

    const std::filesystem::path build = Application::PackagedFolder().parent_path();
    pack::PackOptions options{"content", Application::PackagedFolder(), build / "pack-cache"};
    CLI::App app("Turns the content folder into bundles and a manifest.");
    app.add_option("--content", options.content, "The sources")->check(CLI::ExistingDirectory)->capture_default_str();
    app.add_option("--output", options.output, "The game's packaged folder")->capture_default_str();
    app.add_option("--cache", options.cache, "Where slow work is kept; may be shared")
        ->envname("LORIMEL_PACK_CACHE")
        ->capture_default_str();
    app.add_flag("--check", options.check, "Report every problem, the cross-checks' too, and write nothing");
    // Set before the option is declared, because capture_default_str reads the value at that
    // moment to show it in the help text.
    options.code = "src";
    app.add_option("--code", options.code, "The game's code, for the texts and pictures that it names; \"\" for none")
        ->capture_default_str();
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    try {
        RegisterModules();
        const std::set<std::string> problems = pack::Pack(options);
        for (const std::string& problem : problems)
            fmt::print(stderr, "{}\n", problem);
        return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
