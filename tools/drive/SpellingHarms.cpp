/*
 * Rewrites stored JSON into forms that a reader may stumble over, be it in a plain file, a
 * preference, a database column or a bundle. SpellingPartsOf lists where a harm can take hold by
 * trying Respelt on what is stored; InflictSpelling runs Respelt on one such part and writes the
 * result back. Both pick the store from the path in the same order, so a part's name means the
 * same to both. What a Json value cannot hold goes in as a marker string, which is replaced in the
 * finished text.
 */
#include "drive/SpellingHarms.h"

#include "drive/ColumnHarms.h"
#include "drive/DamagedDatabase.h"
#include "drive/DownloadHarms.h"
#include "drive/MeaningHarms.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "system/ForeignSchema.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

/// Stands in the document for what is spelt in its text afterwards.
constexpr std::string_view kMarker = "\x01lorimel-respelt\x01";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// "été" as Latin-1 writes it.
constexpr std::string_view kLatin = "\xE9t\xE9";
/// Past the depth of every reader of the game, and far short of a stack's.
constexpr int kDepth = 300;
/// 2^64: no whole number of 64 bits holds it.
constexpr std::string_view kPastSixtyFourBits = "18446744073709551616";
/// Past the largest float, about 3.4e38, and well within a double.
constexpr double kPastAFloat = 1e39;

// For statements that return no rows: any result but SQLITE_DONE, such as a broken constraint or a
// locked database, throws with SQLite's message.
void Done(sqlite3* database, sqlite3_stmt* statement)
{
    if (::sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error(::sqlite3_errmsg(database));
}

/// The document of a text that holds a JSON object or array; none for anything else.
std::optional<Json> DocumentOf(const std::string& text)
{
    // A bare number or quoted text is valid JSON too, but counts as no document here, so plain
    // values are left alone.
    try {
        if (Json json = ParseJson(text); !json.is_primitive())
            return json;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// The first value, the root first and then each member or element in order, that `wanted` takes.
Json* FirstOf(Json& json, const std::function<bool(const Json&)>& wanted)
{
    // The pointer leads into `json` itself, so that the caller can change the value in place. It
    // holds only until the tree around it changes.
    if (wanted(json))
        return &json;
    if (!json.is_structured())
        return nullptr;
    for (Json& inner : json) {
        if (Json* found = FirstOf(inner, wanted))
            return found;
    }
    return nullptr;
}

/// Each number that `change` takes is changed by it; false where it took none.
bool ChangeNumbers(Json& json, const std::function<bool(Json&)>& change)
{
    if (json.is_number())
        return change(json);
    bool changed = false;
    if (json.is_structured()) {
        // The recursive call stands before the "or". The other way round, the first change would
        // stop the walk and leave the later numbers as they were.
        for (Json& inner : json)
            changed = ChangeNumbers(inner, change) || changed;
    }
    return changed;
}

/// Past what 64 bits hold, which a document holds only as text.
bool MarkWholeNumber(Json& number)
{
    if (!number.is_number_integer())
        return false;
    // The number becomes a string for now; Respelt later swaps that string, quotes and all, for
    // bare digits.
    number = kMarker;
    return true;
}

bool WidenFraction(Json& number)
{
    if (!number.is_number_float())
        return false;
    number = number.get<double>() < 0 ? -kPastAFloat : kPastAFloat;
    return true;
}

/// Below nought, and each unlike the others as the numbers were, so that 0 becomes -1.
bool MakeNegative(Json& number)
{
    // Unsigned values come first, since those above the signed range would not survive the
    // conversion: they become the lowest signed value. Otherwise 5 becomes -6. Numbers already
    // below nought are not taken.
    if (number.is_number_unsigned())
        number = std::in_range<std::int64_t>(number.get<std::uint64_t>()) ? -number.get<std::int64_t>() - 1
                                                                          : std::numeric_limits<std::int64_t>::min();
    else if (number.is_number_integer() && number.get<std::int64_t>() >= 0)
        number = -number.get<std::int64_t>() - 1;
    else
        return false;
    return true;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// The preference's JSON, deciphered where it is enciphered.
struct PreferenceJson {
    std::string text;
    bool enciphered = false;
};

std::optional<PreferenceJson> JsonOfPreference(const std::string& value)
{
    // The deciphered reading counts only if it gives an object or array; otherwise the value is
    // tried as it is stored. The flag tells RespellPreference whether to encipher the result
    // again.
    if (const std::string deciphered = DecipheredValue(value); DocumentOf(deciphered))
        return PreferenceJson{deciphered, true};
    if (DocumentOf(value))
        return PreferenceJson{value, false};
    return std::nullopt;
}

std::vector<std::string> PreferenceParts(Harm harm, sqlite3* database)
{
    std::vector<std::string> parts;
    const Statement rows = Prepare(database, "SELECT key, value FROM preferences WHERE typeof(value) = 'text'");
    while (::sqlite3_step(rows.get()) == SQLITE_ROW) {
        // A key is listed only if Respelt succeeds on its value, because RespellPreference throws
        // for a value that the harm leaves unchanged.
        if (const std::optional<PreferenceJson> json = JsonOfPreference(ColumnBytes(rows.get(), 1));
            json && Respelt(harm, json->text))
            parts.push_back(ColumnBytes(rows.get(), 0));
    }
    return parts;
}

void RespellPreference(Harm harm, sqlite3* database, const std::string& key)
{
    const Statement row = Prepare(database, "SELECT value FROM preferences WHERE key = ?");
    ::sqlite3_bind_text(row.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (::sqlite3_step(row.get()) != SQLITE_ROW)
        throw std::runtime_error("the preferences hold no " + key);
    const std::optional<PreferenceJson> json = JsonOfPreference(ColumnBytes(row.get(), 0));
    const std::optional<std::string> respelt = json ? Respelt(harm, json->text) : std::nullopt;
    if (!respelt)
        throw std::runtime_error(key + " holds nothing that this damage spells anew");
    // Enciphered again where it was before, so that the damage lies in the JSON and not in the
    // cipher around it.
    const std::string value = json->enciphered ? EncipheredValue(*respelt) : *respelt;
    const Statement update = Prepare(database, "UPDATE preferences SET value = ? WHERE key = ?");
    ::sqlite3_bind_text(update.get(), 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    ::sqlite3_bind_text(update.get(), 2, key.c_str(), -1, SQLITE_TRANSIENT);
    Done(database, update.get());
}

std::vector<std::string> Tables(sqlite3* database)
{
    std::vector<std::string> tables;
    // SQLite's own tables are left out, and sorting by name gives the parts the same order on each
    // call.
    const Statement rows = Prepare(
        database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (::sqlite3_step(rows.get()) == SQLITE_ROW)
        tables.push_back(ColumnBytes(rows.get(), 0));
    return tables;
}

std::vector<std::string> ColumnParts(Harm harm, sqlite3* database)
{
    std::vector<std::string> parts;
    for (const std::string& table : Tables(database)) {
        // Only the row with the lowest rowid is looked at. A column whose JSON starts in a later
        // row is not offered, and neither is any column of an empty table.
        const Statement row = Prepare(database, fmt::format("SELECT * FROM \"{}\" ORDER BY rowid LIMIT 1", table));
        if (::sqlite3_step(row.get()) != SQLITE_ROW)
            continue;
        for (int column = 0; column < ::sqlite3_column_count(row.get()); ++column) {
            const std::optional<Json> json = DocumentOf(ColumnBytes(row.get(), column));
            if (json && Respelt(harm, ColumnBytes(row.get(), column)))
                parts.push_back(fmt::format("{}{}{}", table, kColumnOf, ::sqlite3_column_name(row.get(), column)));
        }
    }
    return parts;
}

/// Each row's value of the column spelt anew, kept as bytes or text as it was.
void RespellColumn(Harm harm, sqlite3* database, const std::string& part)
{
    // For example, "players>state" gives the table "players" and the column "state".
    const std::vector<std::string> names = Split(part, kColumnOf);
    const std::string& table = names.at(0);
    const std::string& column = names.at(1);
    const Statement rows =
        Prepare(database, fmt::format("SELECT rowid, \"{}\", typeof(\"{}\") FROM \"{}\"", column, column, table));
    // The new values are gathered first and written after the last row is read, since SQLite
    // leaves it undefined whether a running SELECT sees changes made to its table. Rows that the
    // harm cannot change are not touched.
    std::vector<std::tuple<std::int64_t, std::string, bool>> changes;
    while (::sqlite3_step(rows.get()) == SQLITE_ROW) {
        if (const std::optional<std::string> respelt = Respelt(harm, ColumnBytes(rows.get(), 1)))
            changes.emplace_back(::sqlite3_column_int64(rows.get(), 0), *respelt, ColumnBytes(rows.get(), 2) == "blob");
    }
    const Statement update =
        Prepare(database, fmt::format("UPDATE \"{}\" SET \"{}\" = ?1 WHERE rowid = ?2", table, column));
    for (const auto& [rowid, value, bytes] : changes) {
        if (bytes)
            ::sqlite3_bind_blob(update.get(), 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        else
            ::sqlite3_bind_text(update.get(), 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        ::sqlite3_bind_int64(update.get(), 2, rowid);
        // The reset that follows is needed before the next row: SQLite refuses to bind values to a
        // statement that has been stepped and not reset.
        Done(database, update.get());
        ::sqlite3_reset(update.get());
    }
}

} // namespace

// Each harm named here needs its case in Respelt, which throws a logic_error for those it does not
// know.
bool IsOfTheSpellings(Harm harm)
{
    switch (harm) {
    case Harm::Repeated:
    case Harm::Marked:
    case Harm::Unencoded:
    case Harm::Deep:
    case Harm::Wide:
    case Harm::WideFraction:
    case Harm::Negative:
        return true;
    default:
        return false;
    }
}

// Works on the parsed document where a value must change, and on the original text where something
// is only put around it, which leaves the inner bytes as they were.
std::optional<std::string> Respelt(Harm harm, const std::string& text)
{
    std::optional<Json> json = DocumentOf(text);
    if (!json)
        return std::nullopt;
    // The marker as it stands in JSON text, with its quotes and its control characters escaped.
    // The replacements below find it only if ToText escapes it in the same way.
    const std::string marker = Json(kMarker).dump();
    switch (harm) {
    case Harm::Marked:
        return std::string{kByteOrderMark} + text;
    case Harm::Deep:
        return std::string(kDepth, '[') + text + std::string(kDepth, ']');
    case Harm::Repeated: {
        Json* object = FirstOf(*json, [](const Json& value) { return value.is_object() && !value.empty(); });
        if (!object)
            return std::nullopt;
        // A Json object cannot hold one name twice, so the second member goes in under the marker,
        // which then becomes the first member's name in the text. {"a": 5} ends up with one "a" of
        // 5 and another of "not what was here". The second value differs in type from the first,
        // so a reader that takes the wrong one gets the wrong type.
        const std::string name = object->begin().key();
        const bool wasText = object->begin().value().is_string();
        (*object)[std::string{kMarker}] = wasText ? Json(7) : Json("not what was here");
        return ReplaceAll(ToText(*json), marker, Json(name).dump());
    }
    case Harm::Unencoded: {
        // Only values are searched, not member names: in {"a": ["b"]} it is "b" that gets the
        // stray bytes.
        Json* text = FirstOf(*json, [](const Json& value) { return value.is_string(); });
        if (!text)
            return std::nullopt;
        std::string spelt = text->dump();
        // The dumped string ends in its closing quote, so the bytes go in just before it: "abc"
        // keeps its quotes and gains them after the c. They are added to the text because dumping
        // a string that is not UTF-8 would throw.
        spelt.insert(spelt.size() - 1, kLatin);
        *text = kMarker;
        return ReplaceAll(ToText(*json), marker, spelt);
    }
    case Harm::Wide:
        if (!ChangeNumbers(*json, MarkWholeNumber))
            return std::nullopt;
        // The marker's quotes are replaced with it, so {"n": 3} becomes {"n":
        // 18446744073709551616}, a number and not a string.
        return ReplaceAll(ToText(*json), marker, std::string{kPastSixtyFourBits});
    case Harm::WideFraction:
        // No marker is needed here, as a Json number holds a double. A document without fractions
        // gives none.
        return ChangeNumbers(*json, WidenFraction) ? std::optional{ToText(*json)} : std::nullopt;
    case Harm::Negative:
        return ChangeNumbers(*json, MakeNegative) ? std::optional{ToText(*json)} : std::nullopt;
    default:
        throw std::logic_error("no such spelling");
    }
}

/// Floats are kept in the content that bundles hold, not in the folder's own files.
bool ReachesBundles(Harm harm, const fs::path& path)
{
    return harm == Harm::WideFraction && path.extension() == ".ab";
}

std::vector<std::string> SpellingPartsOf(Harm harm, const fs::path& path)
{
    if (ReachesBundles(harm, path))
        return RespeltBundlesOf(path, [harm](const std::string& json) { return Respelt(harm, json); });
    // This must come before the test for ".db", which the name would pass as well, and then the
    // values would be read without being deciphered. What Open returns lives until the return
    // statement is done, and so outlasts the statements prepared in the call.
    if (path.filename() == "preferences.db")
        return PreferenceParts(harm, Open(path).get());
    if (path.extension() == ".db")
        return ColumnParts(harm, Open(path).get());
    if (const std::optional<std::string> text = ReadFile(path); text && Respelt(harm, *text))
        return {""};
    return {};
}

void InflictSpelling(Harm harm, const fs::path& path, const std::string& part)
{
    if (ReachesBundles(harm, path))
        return RespellBundle(path, part, [harm](const std::string& json) { return Respelt(harm, json); });
    if (path.filename() == "preferences.db")
        return RespellPreference(harm, Open(path).get(), part);
    if (path.extension() == ".db")
        return RespellColumn(harm, Open(path).get(), part);
    // The whole new text is made before anything is written, so a file that the harm cannot change
    // is left as it was.
    const std::optional<std::string> respelt = Respelt(harm, ReadFile(path).value_or(""));
    if (!respelt)
        throw std::runtime_error(path.string() + " holds nothing that this damage spells anew");
    if (!WriteFile(path, *respelt))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace lorimel::drive
