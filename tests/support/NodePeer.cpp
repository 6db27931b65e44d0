/*
 * Starts a node script as a child process joined by two pipes, and learns its port from the first
 * line it prints. The constructor returns only once that port is known, and Url builds on it. The
 * input pipe then stays open for as long as the peer should live: Stop closes it and waits for the
 * process.
 */
#include "support/NodePeer.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lorimel {
namespace {

const std::filesystem::path kScripts = LORIMEL_TEST_PEERS;
const std::filesystem::path kPackages = LORIMEL_TEST_PEER_PACKAGES;
constexpr char kNode[] = "node";

bool NodeRuns()
{
    return std::system(fmt::format("{} --version >/dev/null 2>&1", kNode).c_str()) == 0;
}

} // namespace

std::optional<std::string> NodePeer::Missing()
{
    if (!NodeRuns())
        return "node is not installed, so no server written by others can be started";
    for (const char* package : {"sio2", "sio3", "sio4", "send"}) {
        if (!std::filesystem::exists(kPackages / package / "package.json"))
            return fmt::format("the test peers' packages are not installed in {} (the build runs npm ci there when "
                               "npm is present and the registry can be reached)",
                               kPackages.string());
    }
    return std::nullopt;
}

NodePeer::NodePeer(const std::string& script, const std::vector<std::string>& arguments)
{
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) || ::pipe(fromChild))
        throw std::runtime_error{"cannot make pipes for node"};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // The child must not hold the writing end of its own input, or it would never see that input
    // end.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);

    const std::string path = (kScripts / script).string();
    std::vector<std::string> words = {kNode, path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into `words`, which must stay unchanged until the spawn. The list ends
    // with a null, as does `envp` below.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The packages are named to node alone; the tests' own process keeps its environment as it was.
    std::vector<std::string> settings = {"NODE_PATH=" + kPackages.string()};
    // An inherited NODE_PATH is left out, so that the one set above is the only one.
    for (char** setting = environ; *setting; ++setting) {
        if (!std::string_view{*setting}.starts_with("NODE_PATH="))
            settings.emplace_back(*setting);
    }
    std::vector<char*> envp;
    for (std::string& setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);
    // Gives an error number rather than setting errno; 0 means the child was started.
    const int failed = posix_spawnp(&pid_, kNode, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];

    std::string line;
    // Blocks until a whole line has come or the output ends. If node exits without printing, the
    // read gives 0 and the line stays empty, which makes the port 0 and counts as a failed start.
    for (char letter = 0; !failed && ::read(fromChild[0], &letter, 1) == 1 && letter != '\n';)
        line += letter;
    ::close(fromChild[0]);
    port_ = ParseNumber<int>(line).value_or(0);
    if (failed || port_ == 0) {
        // The destructor does not run for a constructor that throws, so the pipe and the process
        // are released here.
        Stop();
        throw std::runtime_error{"node did not start " + path};
    }
}

NodePeer::~NodePeer()
{
    Stop();
}

// The input is closed before the wait, since the wait blocks until the child has exited. Both
// members go back to -1, so a later call has no process to wait for.
void NodePeer::Stop()
{
    ::close(std::exchange(input_, -1));
    int status = 0;
    if (pid_ > 0)
        ::waitpid(std::exchange(pid_, -1), &status, 0);
}

std::string NodePeer::Url() const
{
    return fmt::format("http://127.0.0.1:{}", port_);
}

} // namespace lorimel
