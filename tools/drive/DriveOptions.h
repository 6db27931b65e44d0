#pragma once

#include "engine/time/ManualClock.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::drive {

/// How far a run had come when it restarted; the old process hands this to the new one.
struct Progress {
    std::size_t nextLine = 0;
    std::int64_t utcMillis = ManualClock::kDefaultStartMillis;
    /// The data folder that the first process made, when none was given.
    std::filesystem::path temporaryFolder;
};

struct DriveOptions {
    std::filesystem::path script;
    /// Lines to run after the script's.
    std::vector<std::string> lines;
    std::filesystem::path dataFolder;
    std::filesystem::path shotFolder;
    /// Where a run that is to be killed leaves its progress, and finds its killed predecessor's (`Trail`).
    std::filesystem::path trail;
    std::uint64_t seed = 1;
    std::string serverUrl;
    bool offline = false;
    bool development = false;
    /// Only the engine and the content, without the game.
    bool bare = false;
    Progress progress;
};

} // namespace lorimel::drive
