#include "sdk/core/TableLoader.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/core/UsableFile.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

void TableLoader::InitLocation(std::string path)
{
    tableLocation_ = std::move(path);
    testConfigPath_ = TestConfigFolder();
}

std::filesystem::path TableLoader::TestConfigFolder()
{
    return Application::DataFolder() / "TestConfig";
}

bool TableLoader::CheckDebugConfigDirExists() const
{
    std::error_code countsAsMissing;
    return std::filesystem::is_directory(testConfigPath_, countsAsMissing);
}

std::string TableLoader::TableName(const std::type_info& rowClass)
{
    return ReplaceAll(ToLower(PlainName(rowClass)), "table", "");
}

std::optional<std::string> TableLoader::GetTextAsset(const std::type_info& rowClass) const
{
    const std::string name = TableName(rowClass);
    const std::string path = tableLocation_.empty() ? name : tableLocation_ + "/" + name;
    const auto asset = ResourcesManager::Instance().LoadResource<TextAsset>(path);
    if (!asset)
        return std::nullopt;
    return std::string{asset->Text()};
}

bool TableLoader::ReadTestTable(const std::type_info& rowClass, const std::function<void(std::string_view)>& read) const
{
    if (!Application::IsDevelopment() || !CheckDebugConfigDirExists())
        return false;
    const std::filesystem::path file = testConfigPath_ / (TableName(rowClass) + ".json");
    const std::uintmax_t largest = DataFolderEntries::Named("TestConfig/*.json").largest;
    return ReadUsableFile(file, largest,
                          [&read](std::string_view json, std::string& why) {
                              try {
                                  // A tester's row that gives a field twice says two things of it.
                                  ParseJson(json, RepeatedKeys::Refused);
                                  read(json);
                                  return true;
                              } catch (const std::exception& error) {
                                  why = error.what();
                                  return false;
                              }
                          })
        .has_value();
}

void TableLoader::ReadRows(const TypeInfo& listType, void* rows, std::string_view json)
{
    // The very first character decides: a text that does not open with "{" is the bare array, read as if it stood
    // under "v". An object with anything before its brace is thus wrapped a second time, and yields no rows.
    const Json table = ParseJson(json);
    const Json* list = &table;
    if (json.starts_with('{')) {
        const auto v = table.find("v");
        list = v == table.end() ? nullptr : &*v;
    } else if (table.is_object()) {
        list = nullptr;
    }
    if (list && !list->is_null())
        listType.Read(rows, *list, {});
}

} // namespace lorimel
