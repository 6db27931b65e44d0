#pragma once

#include "engine/reflect/TypeOf.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lorimel {

/// A row that owns itself, may be tested, and throws when used while empty.
template <class T>
using TableRow = AssetRef<const T>;

/// Reads the configuration tables: one JSON text for each row class, an array of rows or an object that holds it
/// under "v". Nothing is kept, so every call loads and parses anew; `CachedTable` is the cache.
class TableLoader {
public:
    TableLoader() = default;
    explicit TableLoader(std::string folder) : tableLocation_{std::move(folder)} {}

    /// The resource folder that holds the tables.
    void InitLocation(std::string path);
    /// In development builds, the files of this folder replace all the tables for as long as it exists.
    static std::filesystem::path TestConfigFolder();
    bool CheckDebugConfigDirExists() const;

    /// The class's name in lower case, without "table": `TableGlobal_Task` is read from "global_task".
    static std::string TableName(const std::type_info& rowClass);
    /// The text of the class's packaged table, if there is one.
    std::optional<std::string> GetTextAsset(const std::type_info& rowClass) const;

    /// In development builds, the rows of the class's table in the test folder, while the folder exists. A test table
    /// that is not there gives none; one whose rows cannot be read is set aside. Either way the packaged table applies.
    template <class T>
    std::optional<std::vector<T>> TestRows() const
    {
        std::vector<T> rows;
        if (!ReadTestTable(typeid(T), [&rows](std::string_view json) { rows = DeSerialize<T>(json); }))
            return std::nullopt;
        return rows;
    }

    /// Only a text whose very first character is "{" is the object form. Throws on text that does not fit T.
    template <class T>
    static std::vector<T> DeSerialize(std::string_view json)
    {
        std::vector<T> rows;
        ReadRows(TypeOf<std::vector<T>>(), &rows, json);
        return rows;
    }

    /// In the file's order; empty when the table is missing.
    template <class T>
    std::vector<T> GetTable() const
    {
        if (std::optional<std::vector<T>> rows = TestRows<T>())
            return std::move(*rows);
        const std::optional<std::string> text = GetTextAsset(typeid(T));
        return text ? DeSerialize<T>(*text) : std::vector<T>{};
    }

    /// The first row with that id.
    template <class T>
    TableRow<T> GetTableByID(int id) const
    {
        for (T& row : GetTable<T>()) {
            if (row.GetID() == id)
                return std::make_shared<const T>(std::move(row));
        }
        return {};
    }

private:
    /// Hands the text of the class's test table to `read`, which throws on rows that it cannot read.
    bool ReadTestTable(const std::type_info& rowClass, const std::function<void(std::string_view)>& read) const;
    static void ReadRows(const TypeInfo& listType, void* rows, std::string_view json);

    std::string tableLocation_;
    std::filesystem::path testConfigPath_;
};

} // namespace lorimel
