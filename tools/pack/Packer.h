#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace lorimel::pack {

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path output;
    std::filesystem::path cache;
    /// Runs the cross-checks too, and writes nothing.
    bool check = false;
    /// The game's code, where the cross-checks look for what it names; empty for none.
    std::filesystem::path code;
};

/// Packs the content folder, and returns its problems; with any, the output stays as it was. The game's modules must
/// be registered. Does nothing when neither the sources nor this program changed since the last run.
std::set<std::string> Pack(const PackOptions& options);

} // namespace lorimel::pack
