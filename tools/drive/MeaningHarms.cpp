#include "drive/MeaningHarms.h"

#include "drive/AccountHarms.h"
#include "drive/ColumnHarms.h"
#include "drive/DamagedDatabase.h"
#include "drive/DownloadHarms.h"
#include "drive/SchemaHarms.h"
#include "drive/SpellingHarms.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/crypto/Aes.h"
#include "sdk/core/crypto/Base64.h"
#include "system/ForeignSchema.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

/// The versions of another player's save, which no counter of this one holds.
constexpr std::string_view kForeignVersion = "12345";
/// Added to the number of each player that a table of the server names, for one that it does not know.
constexpr int kAnotherPlayer = 1000;
constexpr std::string_view kPastAnyVersion = "18446744073709551615";
constexpr std::string_view kPastAnyNumber = "99999999999999999999999";
constexpr std::string_view kAnotherShape = R"(["another", "shape", 1])";
/// Between a preference's key and a member of the JSON object that it holds, as a part's name.
constexpr char kMemberOf = '>';
/// What the save calls the number of the player's account.
constexpr std::string_view kPlayerId = "playerId";
/// The preference that holds the save, and what in it says how far the player has come and when it was written.
constexpr std::string_view kSaveKey = "StorageData";
constexpr std::string_view kSaveVersion = "SaveVersion";
constexpr std::string_view kProgress = "StorageDeco";
constexpr std::string_view kProgressRecord = "aubrellCommonProtect";
/// The level and coins of another player's save.
constexpr int kAnotherPlayersLevel = 1;
constexpr int kAnotherPlayersCoins = 777;

bool IsPreferences(const fs::path& path)
{
    return path.filename() == "preferences.db";
}

bool IsDatabase(const fs::path& path)
{
    return path.extension() == ".db";
}

bool IsJson(const fs::path& path)
{
    try {
        return !ParseJson(ReadFile(path).value_or("")).is_primitive();
    } catch (const std::exception&) {
        return false;
    }
}

std::string Enciphered(std::string_view text)
{
    const ConfigurationController& settings = ConfigurationController::Instance();
    return Base64::Encode(Aes::Encrypt(Aes::Mode::Cbc, settings.SaveKey, settings.SaveIV, text));
}

/// The plain text of an enciphered value; empty for one that is not.
std::string Deciphered(const std::string& value)
{
    try {
        const ConfigurationController& settings = ConfigurationController::Instance();
        return Aes::Decrypt(Aes::Mode::Cbc, settings.SaveKey, settings.SaveIV, Base64::Decode(value));
    } catch (const std::exception&) {
        return {};
    }
}

bool IsDigits(std::string_view text)
{
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::vector<std::string> Tables(sqlite3* database)
{
    return Query(database,
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
}

std::vector<std::string> TablesWithRows(sqlite3* database)
{
    std::vector<std::string> tables;
    for (const std::string& table : Tables(database)) {
        if (Query(database, fmt::format("SELECT count(*) FROM \"{}\"", table)).at(0) != "0")
            tables.push_back(table);
    }
    return tables;
}

std::string TypeOf(sqlite3* database, const std::string& key)
{
    return Query(database, "SELECT typeof(value) FROM preferences WHERE key = ?", {key}).at(0);
}

std::string ValueOf(sqlite3* database, const std::string& key)
{
    return Query(database, "SELECT value FROM preferences WHERE key = ?", {key}).at(0);
}

/// The id that the folder's "device-id" holds, beside the preferences.
std::string DeviceIdBeside(const fs::path& preferences)
{
    return std::string{Trim(ReadFile(preferences.parent_path() / "device-id").value_or(""))};
}

/// Whether the text is a login's token as the server issues it: 32 hexadecimal digits.
bool IsToken(std::string_view text)
{
    return text.size() == kForeignId.size() &&
           std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

/// What a key holds that could be out of range: a number, plain or enciphered.
bool HoldsANumber(sqlite3* database, const std::string& key)
{
    const std::string type = TypeOf(database, key);
    return type == "integer" || type == "real" || IsDigits(ValueOf(database, key)) ||
           IsDigits(Deciphered(ValueOf(database, key)));
}

/// Whether the preference names an account by its number, in plain digits, as the stored login does.
bool IsAccountNumber(const std::string& key, const std::string& value)
{
    return key.ends_with("PlayerId") && IsDigits(value);
}

/// What another player's preferences would hold there instead, well formed: a version or an id.
bool HoldsWhatIsOurs(sqlite3* database, const std::string& key, const std::string& deviceId)
{
    const std::string value = ValueOf(database, key);
    return IsDigits(Deciphered(value)) || IsToken(Deciphered(value)) || (!deviceId.empty() && value == deviceId) ||
           IsAccountNumber(key, value);
}

/// What a key holds as JSON, an object or an array, plain or enciphered; none for a key that holds anything else.
std::optional<Json> JsonIn(sqlite3* database, const std::string& key)
{
    if (TypeOf(database, key) != "text")
        return std::nullopt;
    const std::string value = ValueOf(database, key);
    const std::string deciphered = Deciphered(value);
    for (const std::string* text : {&deciphered, &value}) {
        try {
            if (Json json = ParseJson(*text); !json.is_primitive())
                return json;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

/// Whether the key holds the save, with the record of the player's progress.
bool HoldsTheSave(sqlite3* database, const std::string& key)
{
    if (key != kSaveKey)
        return false;
    const std::optional<Json> save = JsonIn(database, key);
    return save && save->is_object() && save->contains(kProgress) && save->at(kProgress).contains(kProgressRecord);
}

/// A key that holds JSON, and each member of its object as KEY/MEMBER: the save holds a member for each record.
/// Where JSON holds who the player is, as KEY>MEMBER>...: the device's id, or the number of the player's account.
void AddForeignParts(const Json& json, const std::string& at, const std::string& deviceId,
                     std::vector<std::string>& parts)
{
    if (!json.is_object())
        return;
    for (const auto& [member, value] : json.items()) {
        const std::string path = at + kMemberOf + member;
        if ((value.is_string() && !deviceId.empty() && value.get<std::string>() == deviceId) ||
            (member == kPlayerId && value.is_number_unsigned()))
            parts.push_back(path);
        AddForeignParts(value, path, deviceId, parts);
    }
}

void AddJsonParts(Harm harm, sqlite3* database, const std::string& key, const std::string& deviceId,
                  std::vector<std::string>& parts)
{
    const std::optional<Json> json = JsonIn(database, key);
    if (!json)
        return;
    if (harm == Harm::Foreign)
        return AddForeignParts(*json, key, deviceId, parts);
    if (harm == Harm::WrongShape)
        parts.push_back(key);
    if (json->is_object()) {
        for (const auto& [member, value] : json->items())
            parts.push_back(key + kMemberOf + member);
    }
}

/// A key that holds JSON, for the harms that cut it short or garble it inside its cipher.
void AddCutParts(Harm harm, sqlite3* database, const std::string& key, std::vector<std::string>& parts)
{
    if ((harm == Harm::Clipped || harm == Harm::Noise) && JsonIn(database, key))
        parts.push_back(key);
}

std::vector<std::string> PreferenceParts(Harm harm, const fs::path& path)
{
    const Database database = Open(path);
    const std::vector<std::string> keys = Query(database.get(), "SELECT key FROM preferences ORDER BY key");
    const std::string deviceId = DeviceIdBeside(path);
    std::vector<std::string> parts;
    for (const std::string& key : keys) {
        const bool applies = harm == Harm::DeletedRow || harm == Harm::WrongType ||
                             (harm == Harm::OutOfRange && HoldsANumber(database.get(), key)) ||
                             (harm == Harm::Foreign && HoldsWhatIsOurs(database.get(), key, deviceId));
        if (applies)
            parts.push_back(key);
        // The save as a whole: another player's row, or this player's own from an earlier time.
        if ((harm == Harm::Foreign || harm == Harm::Behind) && HoldsTheSave(database.get(), key))
            parts.push_back(key);
        if (harm == Harm::WrongShape || harm == Harm::KeyMissing || harm == Harm::Foreign)
            AddJsonParts(harm, database.get(), key, deviceId, parts);
        AddCutParts(harm, database.get(), key, parts);
    }
    if (harm == Harm::DroppedTable)
        parts = Tables(database.get());
    return parts;
}

void SetPreference(sqlite3* database, const std::string& key, const std::string& sqlValue)
{
    Query(database, fmt::format("UPDATE preferences SET value = {} WHERE key = ?", sqlValue), {key});
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char letter : text)
        quoted += letter == '\'' ? std::string{"''"} : std::string{letter};
    return quoted + "'";
}

/// Gives the key's JSON, or the member named after its KEY/, another shape, or leaves the member out; enciphered as
/// it was.
void SpoilJsonPreference(Harm harm, sqlite3* database, const std::string& part)
{
    const std::size_t slash = part.find(kMemberOf);
    const std::string key = part.substr(0, slash);
    const std::string value = ValueOf(database, key);
    const bool enciphered = !Deciphered(value).empty();
    Json json = JsonIn(database, key).value();
    if (harm == Harm::Foreign) {
        Json* leaf = &json;
        for (const std::string& member : Split(part.substr(slash + 1), kMemberOf))
            leaf = &leaf->at(member);
        *leaf = leaf->is_string() ? Json(kForeignId) : Json(leaf->get<std::uint64_t>() + kAnotherPlayer);
    } else if (slash == std::string::npos)
        json = ParseJson(kAnotherShape);
    else if (harm == Harm::WrongShape)
        json[part.substr(slash + 1)] = ParseJson(kAnotherShape);
    else
        json.erase(part.substr(slash + 1));
    const std::string text = ToText(json);
    SetPreference(database, key, Quoted(enciphered ? Enciphered(text) : text));
}

/// The key's JSON cut short, or with garbage over its start, and enciphered again as it was: the cipher is whole and
/// what it holds is not.
void CutJsonPreference(Harm harm, sqlite3* database, const std::string& key)
{
    constexpr std::size_t kGarbageBytes = 64;
    const bool enciphered = !Deciphered(ValueOf(database, key)).empty();
    std::string text = ToText(JsonIn(database, key).value());
    if (harm == Harm::Clipped)
        text.resize(text.size() / 2);
    else
        text.replace(0, std::min(text.size(), kGarbageBytes), std::min(text.size(), kGarbageBytes), 'Z');
    SetPreference(database, key, Quoted(enciphered ? Enciphered(text) : text));
}

/// The save row put back to what it was at the first level, with half the coins and the version it was written at
/// half of what it is now, as an older copy of the preferences holds it; or another player's row: their account and
/// device, at the first level with 777 coins, written at a version that no counter here holds. Enciphered as the game
/// writes it, and the counters beside it left as they are.
void ReplaceSaveRow(Harm harm, sqlite3* database, const std::string& key)
{
    Json save = JsonIn(database, key).value();
    Json& progress = save.at(kProgress).at(kProgressRecord);
    progress["level"] = kAnotherPlayersLevel;
    if (harm == Harm::Behind) {
        progress["coin"] = progress.value("coin", 0) / 2;
        save[kSaveVersion] = save.value(kSaveVersion, std::uint64_t{2}) / 2;
    } else {
        progress["coin"] = kAnotherPlayersCoins;
        save[kSaveVersion] = ParseNumber<std::uint64_t>(kForeignVersion).value();
        Json& common = save["StorageCommon"];
        common[kPlayerId] = common.value(kPlayerId, std::uint64_t{0}) + kAnotherPlayer;
        common["deviceId"] = kForeignId;
    }
    SetPreference(database, key, Quoted(Enciphered(ToText(save))));
}

void SpoilPreference(Harm harm, sqlite3* database, const std::string& key)
{
    if (harm == Harm::Clipped || harm == Harm::Noise)
        return CutJsonPreference(harm, database, key);
    if ((harm == Harm::Foreign || harm == Harm::Behind) && HoldsTheSave(database, key))
        return ReplaceSaveRow(harm, database, key);
    if (harm == Harm::WrongShape || harm == Harm::KeyMissing || key.find(kMemberOf) != std::string::npos)
        return SpoilJsonPreference(harm, database, key);
    const std::string type = TypeOf(database, key);
    const std::string value = ValueOf(database, key);
    const bool enciphered = IsDigits(Deciphered(value));
    switch (harm) {
    case Harm::DeletedRow:
        Query(database, "DELETE FROM preferences WHERE key = ?", {key});
        return;
    case Harm::WrongType:
        SetPreference(database, key, type == "text" ? "7" : "'not a number'");
        return;
    case Harm::OutOfRange:
        if (type == "integer")
            SetPreference(database, key, "-2147483648");
        else if (type == "real")
            SetPreference(database, key, "1e308");
        else
            SetPreference(database, key,
                          Quoted(enciphered ? Enciphered(kPastAnyVersion) : std::string{kPastAnyNumber}));
        return;
    case Harm::Foreign:
        // A login's account gives way to another's, and its token to one that the server issued to some other login,
        // or to none.
        if (IsAccountNumber(key, value))
            SetPreference(database, key,
                          Quoted(std::to_string(ParseNumber<std::uint64_t>(value).value() + kAnotherPlayer)));
        else if (IsToken(Deciphered(value)))
            SetPreference(database, key, Quoted(Enciphered(kForeignId)));
        else
            SetPreference(database, key, Quoted(enciphered ? Enciphered(kForeignVersion) : std::string{kForeignId}));
        return;
    default:
        throw std::logic_error("no such damage to a preference");
    }
}

/// Every value of the table's rows turned into one of another type: numbers into text, and the rest into numbers.
void MistypeTable(sqlite3* database, const std::string& table)
{
    sqlite3_stmt* raw = nullptr;
    ::sqlite3_prepare_v2(database, fmt::format("SELECT * FROM \"{}\" LIMIT 0", table).c_str(), -1, &raw, nullptr);
    std::vector<std::string> columns;
    for (int column = 0; raw && column < ::sqlite3_column_count(raw); ++column)
        columns.emplace_back(::sqlite3_column_name(raw, column));
    ::sqlite3_finalize(raw);
    // A column that takes no other type, as a row id or one of a strict table, keeps its values.
    int changed = 0;
    for (const std::string& column : columns) {
        try {
            Query(database,
                  fmt::format("UPDATE OR IGNORE \"{0}\" SET \"{1}\" = CASE WHEN typeof(\"{1}\") IN ('integer', "
                              "'real') THEN 'not a number ' || rowid ELSE rowid + 1000000 END",
                              table, column));
            ++changed;
        } catch (const std::runtime_error&) {
        }
    }
    if (changed == 0)
        throw std::runtime_error(fmt::format("no column of {} takes a value of another type", table));
}

std::vector<std::string> ColumnsOf(sqlite3* database, const std::string& table)
{
    sqlite3_stmt* raw = nullptr;
    ::sqlite3_prepare_v2(database, fmt::format("SELECT * FROM \"{}\" LIMIT 0", table).c_str(), -1, &raw, nullptr);
    std::vector<std::string> columns;
    for (int column = 0; raw && column < ::sqlite3_column_count(raw); ++column)
        columns.emplace_back(::sqlite3_column_name(raw, column));
    ::sqlite3_finalize(raw);
    return columns;
}

/// Where a table names a player: "player", or the players' own "id".
std::string PlayerColumnOf(sqlite3* database, const std::string& table)
{
    const std::vector<std::string> columns = ColumnsOf(database, table);
    if (std::ranges::find(columns, "player") != columns.end())
        return "player";
    return table == "players" ? "id" : "";
}

/// Every whole number of the table's rows, but for the player that a row names, past what it may be.
void PutOutOfRange(sqlite3* database, const std::string& table)
{
    const std::string player = PlayerColumnOf(database, table);
    int changed = 0;
    for (const std::string& column : ColumnsOf(database, table)) {
        if (column == player)
            continue;
        Query(database,
              fmt::format("UPDATE OR IGNORE \"{0}\" SET \"{1}\" = CASE WHEN \"{1}\" < 0 THEN "
                          "-9223372036854775808 ELSE 9223372036854775807 END WHERE typeof(\"{1}\") = 'integer'",
                          table, column));
        changed += ::sqlite3_changes(database);
    }
    if (changed == 0)
        throw std::runtime_error(fmt::format("no number of {} can be put out of range", table));
}

void SpoilDatabase(Harm harm, sqlite3* database, const std::string& table)
{
    if (harm == Harm::OutOfRange)
        return PutOutOfRange(database, table);
    if (harm == Harm::Foreign) {
        Query(database, fmt::format("UPDATE \"{0}\" SET \"{1}\" = \"{1}\" + {2}", table,
                                    PlayerColumnOf(database, table), kAnotherPlayer));
        return;
    }
    switch (harm) {
    case Harm::DroppedTable:
        Query(database, fmt::format("DROP TABLE \"{}\"", table));
        return;
    case Harm::DeletedRow:
        Query(database, fmt::format("DELETE FROM \"{}\"", table));
        return;
    case Harm::WrongType:
        MistypeTable(database, table);
        return;
    default:
        throw std::logic_error("no such damage to a database");
    }
}

/// Lines that read as text and are none that a service of the log writes.
constexpr std::string_view kLinesOfAnotherShape = "another shape\nof lines, none a service's\n";

/// The id under one of the keys that IdKeysOf names given to the next one, which another file of the same folder holds.
std::string WithAnotherId(const fs::path& path, const std::string& key)
{
    Json json = ParseJson(ReadFile(path).value_or(""));
    json[key] = json[key].get<std::int64_t>() + 1;
    return ToText(json, 1);
}

} // namespace

std::string EncipheredValue(std::string_view text)
{
    return Enciphered(text);
}

std::string DecipheredValue(const std::string& value)
{
    return Deciphered(value);
}

std::vector<std::string> IdKeysOf(const Json& json)
{
    std::vector<std::string> keys;
    if (!json.is_object())
        return keys;
    for (const auto& [key, value] : json.items()) {
        if (key == "ID" && value.is_number_integer())
            keys.push_back(key);
    }
    return keys;
}

bool IsLineLog(const fs::path& path)
{
    return path.extension() == ".log";
}

std::vector<std::string> QueryColumn(const fs::path& database, const std::string& sql)
{
    return Query(Open(database).get(), sql);
}

bool IsOfMeaning(Harm harm)
{
    switch (harm) {
    case Harm::DroppedTable:
    case Harm::DeletedRow:
    case Harm::WrongType:
    case Harm::OutOfRange:
    case Harm::Foreign:
    case Harm::WrongShape:
    case Harm::KeyMissing:
    case Harm::Borrowed:
        return true;
    default:
        return IsOfTheDownloads(harm) || IsOfTheColumns(harm) || IsOfTheSpellings(harm) || IsOfTheSchemas(harm);
    }
}

std::vector<std::string> PartsOf(Harm harm, const fs::path& path)
{
    if (!IsOfMeaning(harm) || !fs::is_regular_file(path))
        return {};
    if (IsOfTheDownloads(harm))
        return DownloadPartsOf(harm, path);
    if (IsOfTheSpellings(harm))
        return SpellingPartsOf(harm, path);
    if (IsOfTheSchemas(harm))
        return IsDatabase(path) ? SchemaPartsOf(harm, path) : std::vector<std::string>{};
    if (harm == Harm::Borrowed)
        return IsPreferences(path) ? std::vector<std::string>{""} : std::vector<std::string>{};
    if (IsPreferences(path))
        return PreferenceParts(harm, path);
    if (IsDatabase(path)) {
        if (IsOfTheColumns(harm) || harm == Harm::WrongShape || harm == Harm::KeyMissing)
            return ColumnPartsOf(harm, path);
        const Database database = Open(path);
        if (harm == Harm::DroppedTable)
            return Tables(database.get());
        std::vector<std::string> tables = TablesWithRows(database.get());
        if (harm == Harm::WrongType)
            std::ranges::copy(ColumnPartsOf(harm, path), std::back_inserter(tables));
        if (harm == Harm::DeletedRow || harm == Harm::WrongType)
            return tables;
        // Another player's: each table whose rows name one. Out of range: each with whole numbers beside that.
        std::erase_if(tables, [&](const std::string& table) {
            if (harm == Harm::Foreign)
                return PlayerColumnOf(database.get(), table).empty();
            const std::string player = PlayerColumnOf(database.get(), table);
            return harm != Harm::OutOfRange ||
                   std::ranges::none_of(ColumnsOf(database.get(), table), [&](const std::string& column) {
                       return column != player &&
                              Query(database.get(), fmt::format("SELECT count(*) FROM \"{}\" WHERE typeof(\"{}\") = "
                                                                "'integer'",
                                                                table, column))
                                      .at(0) != "0";
                   });
        });
        return tables;
    }
    if (path.filename() == "device-id")
        return harm == Harm::Foreign ? std::vector<std::string>{""} : std::vector<std::string>{};
    if (IsLineLog(path))
        return harm == Harm::WrongShape ? std::vector<std::string>{""} : std::vector<std::string>{};
    if (!IsJson(path))
        return {};
    if (harm == Harm::WrongShape)
        return {""};
    const Json json = ParseJson(*ReadFile(path));
    if (harm == Harm::Foreign)
        return IdKeysOf(json);
    if ((harm != Harm::KeyMissing && harm != Harm::WrongType) || !json.is_object())
        return {};
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    return keys;
}

void InflictOnPart(Harm harm, const fs::path& path, const std::string& part)
{
    if (IsOfTheDownloads(harm))
        return InflictOnDownload(harm, path, part);
    if (IsOfTheSpellings(harm))
        return InflictSpelling(harm, path, part);
    if (IsOfTheSchemas(harm))
        return InflictOnSchema(harm, path, part);
    if (harm == Harm::Borrowed)
        return BorrowAnotherLogin(path);
    if (IsPreferences(path) && harm != Harm::DroppedTable)
        return SpoilPreference(harm, Open(path).get(), part);
    if (IsOfTheColumns(harm) || (IsDatabase(path) && IsColumnPart(part)))
        return InflictOnColumn(harm, path, part);
    if (IsDatabase(path))
        return SpoilDatabase(harm, Open(path).get(), part);
    std::string text;
    if (harm == Harm::Foreign && !part.empty()) {
        text = WithAnotherId(path, part);
    } else if (harm == Harm::Foreign) {
        text = kForeignId;
    } else if (harm == Harm::WrongShape && IsLineLog(path)) {
        text = kLinesOfAnotherShape;
    } else if (harm == Harm::WrongShape) {
        text = kAnotherShape;
    } else if (harm == Harm::KeyMissing) {
        Json json = ParseJson(ReadFile(path).value_or(""));
        json.erase(part);
        text = ToText(json, 1);
    } else if (harm == Harm::WrongType) {
        // A text where anything else was, and a number in the place of a text.
        Json json = ParseJson(ReadFile(path).value_or(""));
        json[part] = json[part].is_string() ? Json(7) : Json("not what was here");
        text = ToText(json, 1);
    } else {
        throw std::logic_error("no such damage to a file");
    }
    if (!WriteFile(path, text))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace lorimel::drive
