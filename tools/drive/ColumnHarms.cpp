#include "drive/ColumnHarms.h"

#include "drive/DamagedDatabase.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

/// Where a saved game keeps the counters of its progress, and how far a save put back goes.
constexpr std::string_view kProgress = "StorageDeco";
constexpr std::string_view kProgressRecord = "aubrellCommonProtect";
constexpr int kLevelPutBack = 1;
/// Added to the stored version of a save of less progress, so that it looks newer than any that the device saw.
constexpr std::int64_t kVersionsAhead = 1000;
/// The table of the stored saves, the part that the harms of progress spoil.
constexpr std::string_view kSaves = "profiles";
constexpr std::string_view kAnotherShape = R"(["another", "shape", 1])";

std::string Count(sqlite3* database, const std::string& table, const std::string& where)
{
    return Query(database, fmt::format("SELECT count(*) FROM \"{}\" WHERE {}", table, where)).at(0);
}

struct Column {
    std::string name;
    /// The row's own id under another name, which takes no other value.
    bool rowId = false;
};

std::vector<Column> ColumnsOf(sqlite3* database, const std::string& table)
{
    const std::vector<std::string> names =
        Query(database, fmt::format("SELECT name FROM pragma_table_info('{}')", table));
    const std::vector<std::string> rowIds = Query(
        database, fmt::format("SELECT name FROM pragma_table_info('{0}') WHERE pk = 1 AND upper(type) = 'INTEGER' AND "
                              "(SELECT count(*) FROM pragma_table_info('{0}') WHERE pk > 0) = 1",
                              table));
    std::vector<Column> columns;
    for (const std::string& name : names)
        columns.push_back({name, std::ranges::find(rowIds, name) != rowIds.end()});
    return columns;
}

std::vector<std::string> TablesWithRows(sqlite3* database)
{
    std::vector<std::string> tables;
    for (const std::string& table :
         Query(database,
               "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
        if (Count(database, table, "1") != "0")
            tables.push_back(table);
    }
    return tables;
}

/// The JSON object or array that the column's first value holds; none where it holds anything else.
std::optional<Json> JsonIn(sqlite3* database, const std::string& table, const std::string& column)
{
    const std::vector<std::string> values =
        Query(database, fmt::format("SELECT \"{}\" FROM \"{}\" ORDER BY rowid LIMIT 1", column, table));
    try {
        if (Json json = ParseJson(values.empty() ? "" : values.front()); !json.is_primitive())
            return json;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// Whether the column can come to the harm: it holds a value that the harm changes, and is not the row's id.
bool Takes(Harm harm, sqlite3* database, const std::string& table, const Column& column)
{
    if (column.rowId)
        return false;
    const std::string quoted = fmt::format("\"{}\"", column.name);
    switch (harm) {
    case Harm::Null:
        return Count(database, table, quoted + " IS NOT NULL") != "0";
    case Harm::Blob:
        return Count(database, table, fmt::format("typeof({}) NOT IN ('blob', 'null')", quoted)) != "0";
    case Harm::WrongType:
        return true;
    default:
        return JsonIn(database, table, column.name).has_value();
    }
}

/// The SQL that the value of `column` becomes, of the same type as it was, text or bytes.
std::string AsBefore(const std::string& column, const std::string& value)
{
    return fmt::format("CASE WHEN typeof(\"{0}\") = 'blob' THEN CAST({1} AS BLOB) ELSE CAST({1} AS TEXT) END", column,
                       value);
}

void Write(sqlite3* database, const std::string& table, const std::string& column, const std::string& value)
{
    Query(database, fmt::format("UPDATE \"{0}\" SET \"{1}\" = {2}", table, column, AsBefore(column, "?")), {value});
}

/// The stored save with its progress put back to the first level and half the coins, still well formed; its version
/// lower than any that the device saw confirmed, or past them.
void PutProgressBack(Harm harm, sqlite3* database)
{
    const std::string table{kSaves};
    Json save = JsonIn(database, table, "json").value();
    Json& progress = save.at(kProgress).at(kProgressRecord);
    progress["level"] = kLevelPutBack;
    progress["coin"] = progress.at("coin").get<int>() / 2;
    Write(database, table, "json", ToText(save));
    Query(database, harm == Harm::Behind ? "UPDATE profiles SET version = version / 2"
                                         : fmt::format("UPDATE profiles SET version = version + {}", kVersionsAhead));
}

} // namespace

bool IsOfTheColumns(Harm harm)
{
    switch (harm) {
    case Harm::Null:
    case Harm::Blob:
    case Harm::Clipped:
    case Harm::Noise:
    case Harm::Behind:
    case Harm::Regressed:
        return true;
    default:
        return false;
    }
}

bool IsColumnPart(const std::string& part)
{
    return part.find(kColumnOf) != std::string::npos;
}

std::vector<std::string> ColumnPartsOf(Harm harm, const fs::path& path)
{
    const Database database = Open(path);
    std::vector<std::string> parts;
    if (harm == Harm::Behind || harm == Harm::Regressed) {
        if (const std::optional<Json> save = JsonIn(database.get(), std::string{kSaves}, "json");
            save && save->contains(kProgress))
            parts.emplace_back(kSaves);
        return parts;
    }
    for (const std::string& table : TablesWithRows(database.get())) {
        for (const Column& column : ColumnsOf(database.get(), table)) {
            if (!Takes(harm, database.get(), table, column))
                continue;
            const std::string part = fmt::format("{}{}{}", table, kColumnOf, column.name);
            if (harm != Harm::KeyMissing) {
                parts.push_back(part);
                continue;
            }
            const Json json = JsonIn(database.get(), table, column.name).value();
            for (const auto& [member, value] : json.items())
                parts.push_back(fmt::format("{}{}{}", part, kColumnOf, member));
        }
    }
    return parts;
}

void InflictOnColumn(Harm harm, const fs::path& path, const std::string& part)
{
    const Database database = Open(path);
    if (harm == Harm::Behind || harm == Harm::Regressed)
        return PutProgressBack(harm, database.get());
    const std::vector<std::string> names = Split(part, kColumnOf);
    const std::string& table = names.at(0);
    const std::string& column = names.at(1);
    std::string value;
    switch (harm) {
    case Harm::Null:
        value = "NULL";
        break;
    case Harm::Blob:
        value = fmt::format("CAST(\"{}\" AS BLOB)", column);
        break;
    case Harm::WrongType:
        value = fmt::format("CASE WHEN typeof(\"{0}\") IN ('integer', 'real') THEN 'not a number ' || rowid ELSE rowid "
                            "+ 1000000 END",
                            column);
        break;
    case Harm::Clipped:
        value = AsBefore(column, fmt::format("substr(\"{0}\", 1, length(\"{0}\") / 2)", column));
        break;
    case Harm::Noise:
        // As many bytes of garbage over its start as a garbled file has.
        value = AsBefore(column, fmt::format("replace(hex(zeroblob(32)), '0', 'Z') || substr(\"{}\", 65)", column));
        break;
    case Harm::WrongShape:
        return Write(database.get(), table, column, std::string{kAnotherShape});
    case Harm::KeyMissing: {
        Json json = JsonIn(database.get(), table, column).value();
        json.erase(names.at(2));
        return Write(database.get(), table, column, ToText(json));
    }
    default:
        throw std::logic_error("no such damage to a column");
    }
    Query(database.get(), fmt::format("UPDATE \"{}\" SET \"{}\" = {}", table, column, value));
}

} // namespace lorimel::drive
