#include "app/Launch.h"
#include "app/StartFailure.h"
#include "debug/gui/RegisterDevTools.h"
#include "engine/core/Background.h"
#include "engine/host/Application.h"
#include "engine/host/Heap.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <stdexcept>

namespace lorimel {
namespace {

constexpr bool kDevelopment = LORIMEL_DEVELOPMENT;
constexpr int kLargestSide = 8192;

void DeclareOptions(CLI::App& options, WindowOptions& window, ServerChoice& server)
{
    const auto setSize = [&window](const std::pair<int, int>& size) { std::tie(window.width, window.height) = size; };

    options
        .add_option_function<std::string>("--data-dir", Application::SetDataFolder,
                                          "Where the player's data lies ($XDG_DATA_HOME/lorimel)")
        ->type_name("DIR");
    options.add_option("--server", server.url, "Play against this server, not the built-in one")->type_name("URL");
    options.add_flag("--offline", server.offline, "Play without any server")->excludes("--server");
    options.add_option_function<std::pair<int, int>>("--size", setSize, "The window's size (1334x750)")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(1, kLargestSide).description(""));
    options.add_flag("--fullscreen", window.fullscreen, "Fill the screen; F11 switches while playing");
    options
        .add_option_function<std::string>("--link", Application::SetLaunchLink,
                                          "Open the game as an invitation link would")
        ->type_name("URL");
    options.failure_message(CLI::FailureMessage::help);
}

int Play(int argc, char** argv)
{
    WindowOptions windowOptions;
    ServerChoice server;
    CLI::App options("Lorimel: blast the chips, and bring a harbour house back to life.");
    DeclareOptions(options, windowOptions, server);
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return options.exit(error);
        throw std::runtime_error(fmt::format("The game does not take the options it was started with: {} Start it "
                                             "with --help to see those it takes.",
                                             error.what()));
    }

    // A peer that hangs up is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    Application::SetDevelopment(kDevelopment);
    if constexpr (kDevelopment)
        RegisterDevTools();

    // A second copy, or a data folder that cannot be used, is told before any window opens.
    Launch::CheckDataFolder();
    Launch::StartReading();
    // The window comes first, so that the game starts up knowing the screen's size.
    Window window(windowOptions);
    const Launch game(server);
    return MainLoop(window).Run();
}

} // namespace
} // namespace lorimel

int main(int argc, char** argv)
{
    lorimel::Heap::KeepHeadroom();
    const int code = lorimel::StartFailure::Guard([&] { return lorimel::Play(argc, argv); });
    // What the start handed to other threads, such as preparing the ciphers, may still run where the start failed
    // early, as without a display. The cipher library's own clean-up at exit would pull its locks from under that work,
    // which then spins or crashes, and exit would wait for it for ever.
    lorimel::Background::Settle();
    return code;
}
