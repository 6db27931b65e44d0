#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace lorimel {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite database behind `Preferences`. Every failure throws `PreferenceFile::Error`.
class PreferenceFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& reason, bool isDamage) : std::runtime_error(reason), damaged(isDamage) {}

        /// The content is at fault, not the circumstances (a full disk, another process's lock).
        bool damaged;
    };

    explicit PreferenceFile(const std::filesystem::path& file);

    PreferenceMap ReadAll();
    /// Brings the `changed` keys in line with `values` in one transaction; those that `values` lacks are deleted.
    void Write(const PreferenceMap& values, const std::set<std::string>& changed);

    /// The content of a database that cannot be opened for writing, as on a full disk or in a read-only folder. What
    /// its journal holds may be missing when even that cannot be opened.
    static PreferenceMap ReadOnly(const std::filesystem::path& file);

    /// Renames a database, with its journal, to a name that is not taken, and returns that name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    PreferenceFile() = default;
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, nullptr};
};

} // namespace lorimel
