#pragma once

#include "engine/core/SetAside.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stop_token>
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
    /// The journey that proves its reader, in tests/matrix/readers/: what the player does that needs what it holds.
    /// "home" for an entry that the start proves, by a home with the player's account, coins and level.
    std::string_view proof;
    /// Longer than this, a file is damaged: its reader would have to hold it whole.
    std::uintmax_t largest = kAnyLength;
};

/// Everything that the game and its built-in server keep in the data folder. A file or folder of the game's is named
/// here or not made at all; the code that makes and opens them takes their names from here, and the test of damaged
/// folders walks this list.
class DataFolderEntries {
public:
    static std::span<const DataFolderEntry> All();
    /// The data folder itself, as "." and apart from the entries in it: it cannot be set aside and made again by the
    /// game, for what lies in it is the player's; a start that cannot use it says so, and what to do.
    static const DataFolderEntry& Itself();

    /// The entry that names that path, relative to the data folder; the first that matches. Null for none.
    static const DataFolderEntry* Find(const std::filesystem::path& relative);
    /// The entry of that exact name, which must be listed. Throws std::logic_error for one that is not.
    static const DataFolderEntry& Named(std::string_view path);
    /// The full path of a listed entry of that exact name in the data folder.
    static std::filesystem::path PathOf(std::string_view path);

    /// Makes the folders that a file of the data folder lies in, as its writer needs them while the game runs: what
    /// stands in their way (a file, a FIFO, a link to nowhere) is set aside first, as a start would. Outside the data
    /// folder nothing is set aside. Gives what could not be made.
    static std::optional<FileFailure> MakeFoldersFor(const std::filesystem::path& file);

    /// Whether an entry's path stands for many, rather than naming one.
    static bool IsPattern(std::string_view path);

    /// Whether a relative path matches an entry's pattern.
    static bool Matches(std::string_view pattern, const std::filesystem::path& relative);

    /// Sets aside, in the data folder, every entry named here that is not of its kind or is longer than it may be,
    /// and copies what it may use only as a copy. Only those few are looked at, so that a start takes as long beside a
    /// million logs as beside none.
    static void MendListed(const std::filesystem::path& folder);

    /// Goes through everything beneath the data folder, as a start does off the main thread: sets aside what matches
    /// a pattern and is not of its kind, and anything at all that no file could be: a FIFO, a socket, a device, a link
    /// that leads nowhere or round in a loop; copies what it may use only as a copy, and closes the rest to other
    /// users. What was set aside before is left as it is. Stops early once `stop` is asked to; gives how many
    /// entries it looked at.
    static std::size_t MendBeneath(const std::filesystem::path& folder, std::stop_token stop = {});

    /// MendListed, then MendBeneath.
    static void MendAll(const std::filesystem::path& folder);

    /// Takes from the entry at `path` what other users may do with it. Links are not followed, and what cannot be
    /// changed, as in a read-only folder, stays as it is.
    static void CloseToOthers(const std::filesystem::path& path);
};

} // namespace lorimel
