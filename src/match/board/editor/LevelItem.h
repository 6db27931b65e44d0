#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lorimel {

/// A file or folder of the design tree.
struct LevelItem {
    LevelItem(const std::filesystem::path& fullPath, bool isFolder);

    /// A folder's path, a file's name.
    const std::string& ToString() const { return isDirectory ? path : name; }

    /// The full path.
    std::filesystem::path parent;
    std::string name;
    /// From the root of the tree; for a file, that of its folder.
    std::string path;
    /// Only a design file has one.
    std::optional<int> ID;
    bool isDirectory;
    /// The file's text, once it has been read.
    std::string coutent;
};

} // namespace lorimel
