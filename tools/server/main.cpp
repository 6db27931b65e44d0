/// The local server on its own, for games started with --server to share.
#include "app/ServerLink.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

constexpr int kDefaultPort = 8470;
constexpr int kHighestPort = 65535;

// Returns on SIGINT or SIGTERM instead of dying from it, so the destructor of the server runs and
// main ends with status 0.
void ServeUntilInterrupted(const lorimel::server::ServerOptions& options)
{
    // Blocked before the server's threads exist, so that only this one hears them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit the mask of the thread that starts them, so this has to come before the
    // server is made. sigwait also needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const lorimel::server::LocalServer server{options};
    fmt::print("Serving on {}\n", server.Url());
    // Output to a pipe is buffered, and without the flush a reader would not see the address while
    // this thread waits.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        lorimel::server::ServerOptions options = lorimel::ServerLink::DefaultOptions();
        // Set before the option is added, because capture_default_str takes the current value for
        // the help text.
        options.port = kDefaultPort;

        CLI::App app{"Lorimel's game and resource server, on loopback only."};
        app.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
            ->check(CLI::Range(0, kHighestPort))
            ->capture_default_str();
        app.add_option("--data-dir", options.dataFolder, "Where the server keeps its database");
        // Returns from main by itself after --help or a bad argument.
        CLI11_PARSE(app, argc, argv);

        ServeUntilInterrupted(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lorimel-server: {}\n", error.what());
        return 1;
    }
}
