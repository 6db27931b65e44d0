#include "support/NodePeer.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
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

/// The packages are named to node alone; the tests' own process keeps its environment as it was.
std::vector<std::string> NodeSettings()
{
    std::vector<std::string> settings = {"NODE_PATH=" + kPackages.string()};
    for (char** setting = environ; *setting; ++setting) {
        if (!std::string_view{*setting}.starts_with("NODE_PATH="))
            settings.emplace_back(*setting);
    }
    return settings;
}

std::vector<std::string> NodeWords(const std::string& script, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words = {kNode, (kScripts / script).string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

/// The null-ended array that a spawn takes; it points into `words`.
std::vector<char*> Pointers(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::optional<std::string> NodePeer::Missing(std::initializer_list<const char*> packages)
{
    if (!NodeRuns())
        return "node is not installed, so no server written by others can be started";
    for (const char* package : packages) {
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
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);

    const std::string path = (kScripts / script).string();
    std::vector<std::string> words = NodeWords(script, arguments);
    std::vector<char*> argv = Pointers(words);
    std::vector<std::string> settings = NodeSettings();
    std::vector<char*> envp = Pointers(settings);
    const int failed = posix_spawnp(&pid_, kNode, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];

    std::string line;
    for (char letter = 0; !failed && ::read(fromChild[0], &letter, 1) == 1 && letter != '\n';)
        line += letter;
    ::close(fromChild[0]);
    port_ = ParseNumber<int>(line).value_or(0);
    if (failed || port_ == 0) {
        Stop();
        throw std::runtime_error{"node did not start " + path};
    }
}

std::string NodePeer::Run(const std::string& script, const std::vector<std::string>& arguments,
                          const std::string& input)
{
    static int runs = 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("lorimel-peer-{}-{}", ::getpid(), ++runs);
    std::filesystem::create_directories(folder);
    const std::string inputPath = (folder / "input").string();
    const std::string outputPath = (folder / "output").string();
    std::ofstream{inputPath, std::ios::binary} << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words = NodeWords(script, arguments);
    std::vector<char*> argv = Pointers(words);
    std::vector<std::string> settings = NodeSettings();
    std::vector<char*> envp = Pointers(settings);
    int pid = -1;
    int status = -1;
    if (posix_spawnp(&pid, kNode, &actions, nullptr, argv.data(), envp.data()) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);

    std::ifstream output{outputPath, std::ios::binary};
    std::string printed{std::istreambuf_iterator<char>{output}, {}};
    std::filesystem::remove_all(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error{"node failed to run " + words[1]};
    return printed;
}

NodePeer::~NodePeer()
{
    Stop();
}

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
