#include "drive/ServerSetup.h"

#include "drive/DriveOptions.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/host/Application.h"

#include <span>

namespace lorimel::drive {
namespace {

ServerChoice ServerNamed(const ScriptLine& line)
{
    // Nothing listens on this port.
    constexpr char kDeadServer[] = "http://127.0.0.1:1";

    const std::string& name = line.words.at(1);
    if (name == "offline")
        return {.offline = true};
    if (name == "unreachable")
        return {.url = kDeadServer};
    if (name != "own")
        throw Failure(line.place + ": the network is own, offline or unreachable");
    return {};
}

} // namespace

ServerChoice ChooseServer(const Script& script, const DriveOptions& options)
{
    ServerChoice choice{options.serverUrl, options.offline};
    const std::span lines{script.Lines()};
    for (const ScriptLine& line : lines.first(std::min(options.progress.nextLine + 1, lines.size()))) {
        if (line.words.front() == "network")
            choice = ServerNamed(line);
    }
    // A data folder that cannot be looked into is for the game to refuse, in its own words.
    if (std::error_code unseen; std::filesystem::exists(PublishedFolder(), unseen))
        choice.assetFolder = PublishedFolder();
    return choice;
}

std::filesystem::path PublishedFolder()
{
    return Application::DataFolder() / "published";
}

} // namespace lorimel::drive
