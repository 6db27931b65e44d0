/*
 * Reads the table files, checks each row against the game's classes and adds every table as one
 * JSON array. Rows gather in `content.tables`, where later steps can look them up. The assets are
 * written once all files are in, because several files may feed one table.
 */
#include "pack/steps/TableStep.h"

#include "engine/assets/TextAsset.h"
#include "pack/Content.h"
#include "pack/steps/TableClasses.h"

#include <fmt/format.h>

namespace lorimel::pack {
namespace {

constexpr std::string_view kSourceFolder = "tables/";
const Placement kBundled{.path = "configs", .group = "Data"};
/// The texts are needed on the loading screen, before any bundle is in place.
const Placement kPackagedTexts{.path = "Export/Configs", .packaged = true};

// Both `tables/shop.json` and `tables/shop/winter.json` give `shop`.
std::string TableOf(const SourceFile& file)
{
    const std::string rest = file.name.substr(kSourceFolder.size());
    return rest.substr(0, rest.find_first_of("/."));
}

// A short row is allowed: its missing columns stay out of the object, so that the defaults
// survive. With columns `id` and `price`, `[3]` gives just an `id` of 3.
Json NameColumns(const Json& columns, const Json& values)
{
    if (values.size() > columns.size())
        throw std::runtime_error("the row " + values.dump() + " has more values than there are columns");
    Json row = Json::object();
    for (std::size_t index = 0; index < values.size(); ++index)
        row[columns[index].get<std::string>()] = values[index];
    return row;
}

std::vector<Json> ReadRows(const Json& json, bool isTexts)
{
    if (json.is_array())
        return {json.begin(), json.end()};
    std::vector<Json> rows;
    if (isTexts) {
        for (const auto& [key, text] : json.items())
            rows.push_back({{"key", key}, {"en", text}});
        return rows;
    }
    for (const Json& written : json.at("rows")) {
        // Each row starts as a copy of the defaults, and `update` then overwrites the keys that
        // the row gives.
        Json& row = rows.emplace_back(json.value("defaults", Json::object()));
        row.update(written.is_array() ? NameColumns(json.at("columns"), written) : written);
    }
    return rows;
}

void AddTable(const std::string& table, const std::vector<TableRow>& rows, const Placement& placement, Content& content)
{
    Json json = Json::array();
    for (const TableRow& row : rows)
        json.push_back(row.fields);
    const SourceFile file{{}, std::string(kSourceFolder) + table, placement};
    content.Add(file, {file.PathOf(table), kTextKind}, ToText(json));
}

} // namespace

void TableStep::Pack(Content& content)
{
    for (const SourceFile* file : content.sources.Find(kSourceFolder, ".json")) {
        const std::string table = TableOf(*file);
        // Makes the entry before the file is read, so even a file that fails leaves its table,
        // perhaps empty, to be packed.
        std::vector<TableRow>& rows = content.tables[table];
        content.problems.Catch(file->name, [&] {
            int number = 0;
            for (Json& row : ReadRows(file->ReadJson(), table == kTextTable)) {
                ++number;
                try {
                    CheckRow(table, row);
                } catch (const std::exception& error) {
                    // Ends the file: the rows before this one stay in the table, and those after
                    // it are neither checked nor added.
                    throw ContentError(file->name, fmt::format("row {}", number), error.what());
                }
                rows.push_back({file->name, std::move(row)});
            }
        });
    }
    for (const auto& [table, rows] : content.tables) {
        AddTable(table, rows, kBundled, content);
        if (table == kTextTable)
            AddTable(table, rows, kPackagedTexts, content);
    }
}

} // namespace lorimel::pack
