/// What keeps a SQLite file of the game safe from what others put at its path or beside it: the checks of what stands
/// there, a creation for its owner alone, setting it aside with its journals, and a close that deletes no journal
/// that is not its own. The preferences and the server's database both stand on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

struct sqlite3;

namespace lorimel {

/// The names that a database's journals add to its own.
using JournalSuffixes = std::initializer_list<const char*>;

/// Why what stands at `path` can be neither a database nor its journal: a loop of links, a link that leads nowhere,
/// no plain file, one larger than `largest`, or one that its owner may not read. Empty when it can be, or when nothing
/// is there. SQLite would wait for ever on a FIFO and read /dev/zero to no end, so such things are never opened.
std::string WhyUnusableDatabaseFile(const std::filesystem::path& path, std::uintmax_t largest);

/// The first reason of WhyUnusableDatabaseFile for the file or for one of its journals, with the part's path.
struct UnusablePart {
    std::filesystem::path part;
    std::string why;
};
UnusablePart FirstUnusablePart(const std::filesystem::path& file, JournalSuffixes journals, std::uintmax_t largest);

/// Makes the file where it is missing, and leaves it or the one there for its owner's eyes alone: SQLite gives its
/// journals the mode of the database, and the players' saves, ids and addresses are nobody else's. A failure is left
/// for the opening to report.
void CreateForOwnerOnly(const std::filesystem::path& file);

/// Renames the file and each of its journals that is there to the first "NAME.damaged-N" that none of them has, never
/// deleting nor putting one over another. Gives the file's new name; throws std::filesystem::filesystem_error.
std::filesystem::path SetAsideWithJournals(const std::filesystem::path& file, JournalSuffixes journals);

/// Closes the connection, as sqlite3_close_v2 does. SQLite deletes the journals by name as it closes: what took their
/// places while the connection ran, a file of another kind or one that the connection does not hold, is not its own,
/// and is handed to `setAside` first, which may throw std::filesystem::filesystem_error to leave it to SQLite.
int CloseKeepingWhatIsNotItsOwn(sqlite3* handle, JournalSuffixes journals,
                                const std::function<void(const std::filesystem::path&)>& setAside);

} // namespace lorimel
