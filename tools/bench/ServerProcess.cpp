#include "bench/ServerProcess.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace lorimel::bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;

std::filesystem::path ServerProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lorimel-server";
}

/// The port in its first line, "Serving on http://127.0.0.1:PORT".
int ReadPort(int output)
{
    std::string line;
    char byte = 0;
    while (::read(output, &byte, 1) == 1 && byte != '\n')
        line += byte;
    const std::size_t colon = line.rfind(':');
    if (!line.starts_with("Serving on") || colon == std::string::npos)
        throw std::runtime_error{"lorimel-server did not start: " + line};
    return std::stoi(line.substr(colon + 1));
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, rlim_t openFiles)
{
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error{"no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);

    const std::string program = ServerProgram();
    const std::string folder = dataFolder;
    std::vector<char*> arguments{
        const_cast<char*>(program.c_str()), const_cast<char*>("--port"),       const_cast<char*>("0"),
        const_cast<char*>("--data-dir"),    const_cast<char*>(folder.c_str()), nullptr};
    // The child takes the limit from its parent at its start.
    rlimit ours{};
    ::getrlimit(RLIMIT_NOFILE, &ours);
    const rlimit theirs{.rlim_cur = std::min(openFiles, ours.rlim_max), .rlim_max = ours.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &theirs);
    const int failure = posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    ::setrlimit(RLIMIT_NOFILE, &ours);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failure != 0) {
        ::close(pipe[0]);
        throw std::runtime_error{"cannot start " + program};
    }
    try {
        port_ = ReadPort(pipe[0]);
    } catch (...) {
        ::close(pipe[0]);
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        throw;
    }
    ::close(pipe[0]);
}

ServerProcess::~ServerProcess()
{
    ::kill(process_, SIGTERM);
    ::waitpid(process_, nullptr, 0);
}

double ServerProcess::Megabytes() const
{
    std::ifstream status{fmt::format("/proc/{}/status", process_)};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / kKilobytesPerMegabyte;
    }
    return 0;
}

double ServerProcess::CpuSeconds() const
{
    // Each thread's time on a processor, in nanoseconds: far finer than the ticks of /proc/PID/stat.
    constexpr double kNanosecondsPerSecond = 1e9;
    double nanoseconds = 0;
    std::error_code error;
    for (const auto& thread : std::filesystem::directory_iterator{fmt::format("/proc/{}/task", process_), error}) {
        std::ifstream schedule{thread.path() / "schedstat"};
        double onProcessor = 0;
        if (schedule >> onProcessor)
            nanoseconds += onProcessor;
    }
    return nanoseconds / kNanosecondsPerSecond;
}

} // namespace lorimel::bench
