#pragma once

#include "engine/core/SetAside.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace lorimel {

/// One file or folder that the game or its built-in server keeps in the data folder.
struct DataFolderEntry {
    static constexpr std::uintmax_t kAnyLength = std::numeric_limits<std::uintmax_t>::max();

    /// Relative to the data folder. "*" stands for part of a name, "**" for any number of folders, and "+(a-z)" for one
    /// or more of those letters.
    std::string_view path;
    EntryKind kind;
    /// Who writes it, and what for.
    std::string_view writer;
    /// Whether the game makes it again when it is gone or set aside.
    bool remade;
    /// Whether a folder holds it between two runs of a player who has logged in and played.
    bool kept;
    /// What losing it costs the player.
    std::string_view loss;
    /// Longer than this, a file is damaged: its reader would have to hold it whole.
    std::uintmax_t largest = kAnyLength;
};

/// Everything that the game and its built-in server keep in the data folder. A file or folder of the game's is named
/// here or not made at all; the code that makes and opens them takes their names from here, and the test of damaged
/// folders walks this list.
class DataFolderEntries {
public:
    static std::span<const DataFolderEntry> All();

    /// The entry that names that path, relative to the data folder; the first that matches. Null for none.
    static const DataFolderEntry* Find(const std::filesystem::path& relative);
    /// The entry of that exact name, which must be listed. Throws std::logic_error for one that is not.
    static const DataFolderEntry& Named(std::string_view path);
    /// The full path of a listed entry of that exact name in the data folder.
    static std::filesystem::path PathOf(std::string_view path);

    /// Whether a relative path matches an entry's pattern.
    static bool Matches(std::string_view pattern, const std::filesystem::path& relative);

    /// Sets aside, in the data folder, every entry that is not of its kind or is longer than it may be, and anything
    /// at all in the folders of listed entries that no file could be: a FIFO, a socket, a device, a link that leads
    /// nowhere or round in a loop. What was set aside before is left as it is.
    static void MendAll(const std::filesystem::path& folder);
};

} // namespace lorimel
