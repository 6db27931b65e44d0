#pragma once

#include "engine/host/DataFolderEntries.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace lorimel::drive {

/// The kinds of damage that an entry of the data folder may come to, as scripts and the damaged-folder matrix do it.
enum class Harm {
    Missing,
    Empty,
    CutShort,
    Garbage,
    FolderForFile,
    FileForFolder,
    Fifo,
    Socket,
    LinkToZero,
    DanglingLink,
    LinkLoop,
    NoPermission,
    /// Another user's, which the game may read but not change.
    ReadOnly,
    /// A folder of another user's, which the game may go through but not list.
    Unlistable,
    /// A file with a second name outside the data folder.
    HardLink,
    FarTooLarge,
    /// The disk fills: no file of the process may grow past a few pages. Done only as a download runs.
    DiskFull,
    /// The data folder's path leads through a file. Only the data folder itself comes to this, and the next.
    BelowAFile,
    /// The data folder's path is longer than the game's files may have.
    PathTooLong,
    // Damage of meaning: what the file says is wrong, and it stays a valid database, JSON text or id. Each is done to
    // one part of the file, a table or a key, as MeaningHarms.h finds them.
    DroppedTable,
    DeletedRow,
    WrongType,
    OutOfRange,
    /// Well formed, and another player's: a device id or a version.
    Foreign,
    WrongShape,
    KeyMissing,
    // Damage of the download folder's meaning: each bundle stays a whole bundle and the local manifest valid, and
    // what they hold is not what the folder should (DownloadHarms.h).
    /// Another bundle's bytes under this name.
    Another,
    /// The same bundle as an older version of the content had it.
    Older,
    /// The bundle without one of its assets.
    Lacking,
    /// Another bundle's bytes, and the local manifest's digest and size of it rewritten to match them.
    Rehashed,
    /// The local manifest's version past any that the server has.
    Ahead,
    /// The local manifest lists a bundle that the folder does not hold.
    Unheld,
    /// The local manifest gives a bundle a size or a digest that its file does not have.
    Mismatch,
    /// The local manifest names a group twice.
    Twice,
    // Damage of one value that the built-in server's database keeps (ColumnHarms.h), and for the JSON that the
    // preferences hold, the last two: the database stays whole.
    /// A column's value NULL.
    Null,
    /// A column's value kept as bytes, where it was a number or a text.
    Blob,
    /// The JSON that a column or a preference holds cut short.
    Clipped,
    /// Garbage over the start of the JSON that a column or a preference holds.
    Noise,
    /// The stored save an older one, well formed: less progress and a lower version than the device saw confirmed. In
    /// the preferences, the save's row put back so, the counters beside it left as they are.
    Behind,
    /// The stored save one of less progress under a higher version than the device saw.
    Regressed,
    /// The same bundle as another build of it wrote it, of exactly the length that the local manifest lists: its assets
    /// in another order.
    Aged,
    /// The local manifest gives a bundle a dependency that no file has and no entry lists.
    Phantom,
    /// The local manifest makes every bundle of a group depend on every one of them, itself too.
    Circle,
    /// The local manifest leaves out the dependencies of a bundle that has them.
    Undeclared,
    /// The local manifest gives a bundle the dependencies that the packaged one gives another.
    Swapped,
    // JSON spelt as another writer might spell it (SpellingHarms.h): a file, a preference or a column's value.
    /// A key given twice, the later value of another type.
    Repeated,
    /// A byte-order mark before the text.
    Marked,
    /// A text holding bytes that are not UTF-8.
    Unencoded,
    /// Nested deeper than any reader of the game goes.
    Deep,
    /// Whole numbers past what 64 bits hold.
    Wide,
    /// Fractions past what a float holds.
    WideFraction,
    /// Whole numbers made negative, which no unsigned field holds.
    Negative,
    // A database whose files or schema another program had a hand in (SchemaHarms.h).
    /// A rollback journal of another database left beside the file, which SQLite would play into it.
    StrayJournal,
    /// A write-ahead log of another database left beside the file.
    StrayLog,
    /// A table replaced by a view of the same name: it reads, and refuses every write.
    View,
    /// A trigger that makes every write to a table fail.
    Trigger,
    /// The table rebuilt without its uniqueness, and each key given a second row of another value.
    Doubled,
    /// The whole database in UTF-16.
    Utf16,
    /// What a kill right after the game wrote leaves: the database's own write-ahead log holds every row, and the file
    /// none. Done between two runs only.
    Killed,
    /// Both tokens of the login those of another account of the same server, valid there (AccountHarms.h).
    Borrowed,
};

struct HarmInfo {
    Harm harm;
    /// One word, for the command line and the table's heading.
    std::string_view name;
    std::string_view words;
};

std::span<const HarmInfo> AllHarms();
const HarmInfo& InfoOf(Harm harm);
/// By its name, or by "over" for garbage and "delete" for missing. Throws std::invalid_argument for any other.
Harm HarmNamed(std::string_view name);

/// Whether the damage can be done to an entry as a logged-in folder holds it: there must be something to take away or
/// spoil, and a file cannot stand where it is already one. False for damage of meaning, which depends on what the file
/// holds.
bool Applies(Harm harm, const DataFolderEntry& entry);

/// A full disk, as this process sees it, or one with room again: no file may grow past a few pages, and what fails for
/// it says ENOSPC, as on a disk with no free blocks, while the free space reads as none. Keeps a restart.
void FillTheDisk(bool full);

/// From now on, in this process only, every rename over `file` fails with `error`, as a disk that refuses to replace
/// it would; 0 lets it be replaced again.
void RefuseToReplace(const std::filesystem::path& file, int error);

/// Whether only another user can do the damage: the entry is then root's, and the game runs as somebody else.
bool IsAnotherUsers(Harm harm);

/// Where a hard link's other name lies, outside the data folder, and where a copy of what it held when it was made
/// lies.
std::filesystem::path OtherNameOf(const std::filesystem::path& path);
std::filesystem::path AsMadeOf(const std::filesystem::path& path);

/// Whether the entry at `path` is what the harm put in an entry's place: a FIFO, a socket, a link, or a folder or file
/// of its own making. False for the harms that spoil or take away what was there.
bool IsWhatItLeft(Harm harm, const std::filesystem::path& path);

/// Does the damage to the entry at `path`, which may be missing. Gives the path at which the entry is now to be
/// found: `path`, but for the harms of the data folder's own path, which leave it alone and give another.
std::filesystem::path Inflict(Harm harm, const std::filesystem::path& path);

} // namespace lorimel::drive
