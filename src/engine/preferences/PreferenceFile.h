#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <variant>

struct sqlite3;

namespace lorimel {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite database behind `Preferences`. Every failure throws `PreferenceFile::Error`.
class PreferenceFile {
public:
    enum class Fault {
        /// Not the file's: a full disk, a folder that may not be written, another process's lock.
        Circumstances,
        /// What is there cannot be read, or is no database file at all.
        Damage,
        /// A newer version of the game wrote it in a layout of its own, which this one must leave alone.
        Newer,
        /// SQLite takes no path this long.
        PathTooLong,
    };

    struct Error : std::runtime_error {
        Error(const std::string& reason, Fault what, std::error_code why = {})
            : std::runtime_error(reason), fault(what), system(why)
        {
        }

        bool Damaged() const { return fault == Fault::Damage; }

        Fault fault;
        /// The system's reason, where there is one.
        std::error_code system;
    };

    explicit PreferenceFile(const std::filesystem::path& file);

    PreferenceMap ReadAll();
    /// Whether the file at its path is still the one that was opened: not moved, deleted or replaced since. What is
    /// written to one that is not is lost with it.
    bool IsInPlace() const;
    /// Brings the `changed` keys in line with `values` in one transaction; those that `values` lacks are deleted.
    void Write(const PreferenceMap& values, const std::set<std::string>& changed);

    /// The content of a database that cannot be opened for writing, as on a full disk or in a read-only folder. What
    /// its journal holds may be missing when even that cannot be opened.
    static PreferenceMap ReadOnly(const std::filesystem::path& file);

    /// Throws for a database that a newer version wrote, or whose path is too long, and for nothing else; reads the
    /// database file alone, and writes nothing, not even a journal.
    static void RequireOwnVersion(const std::filesystem::path& file);

    /// Renames a database, with its journal, to a name that is not taken, and returns that name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    /// The longest path, with its links followed, of a file that SQLite opens.
    static std::size_t LongestPath();

    /// Larger than this, the file is taken to be damaged: it is read whole into memory.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{256} << 20;
    /// The layout of the table that this version writes, kept in the file's user version. Files of older versions
    /// hold 0.
    static constexpr int kLayout = 1;

private:
    PreferenceFile() = default;
    void Execute(const char* sql);
    void WriteOnce(const PreferenceMap& values, const std::set<std::string>& changed);
    /// Takes away what another program added to the table, and gives it back its key; whether there was any.
    bool MendSchema();
    /// The same inside a transaction; throws Error where it cannot.
    bool MendInTransaction();

    /// The schema's version as the game last made or mended it. Another program that changes the table (rebuilds it
    /// without its key, say) moves it.
    std::int64_t knownSchema_ = 0;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, nullptr};
    std::filesystem::path path_;
    std::uintmax_t device_ = 0;
    std::uintmax_t inode_ = 0;
};

} // namespace lorimel
