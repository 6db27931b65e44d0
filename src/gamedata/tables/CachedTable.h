/// A configuration table that is parsed once and then kept for the run of the game, so its rows never move.
///
/// A table that turns out empty has probably not been downloaded yet, and is asked for again the next time.
#pragma once

#include "engine/core/Checked.h"
#include "engine/core/Immortal.h"
#include "engine/core/RunSingletons.h"
#include "gamedata/tables/CTableManager.h"
#include "gamedata/tables/LoadedTable.h"
#include "sdk/core/TableManager.h"

#include <algorithm>
#include <map>
#include <vector>

namespace lorimel {

template <class Row>
class CachedTable {
public:
    /// In the order of the file.
    static const std::vector<Row>& Rows() { return Loaded().rows_; }

    /// The first row with that id.
    static Checked<const Row> Find(int id)
    {
        const auto& index = Loaded().byId_;
        const auto entry = index.find(id);
        return entry == index.end() ? nullptr : static_cast<const Row*>(entry->second);
    }

    template <class Predicate>
    static Checked<const Row> FindIf(Predicate matches)
    {
        const std::vector<Row>& rows = Rows();
        const auto row = std::find_if(rows.begin(), rows.end(), matches);
        return row == rows.end() ? nullptr : &*row;
    }

private:
    static const CachedTable& Loaded()
    {
        CachedTable& table = Immortal<CachedTable>();
        if (table.rows_.empty())
            table.Load();
        return table;
    }

    void Load()
    {
        if (std::optional<std::vector<Row>> rows = TableManager::Instance().TestRows<Row>()) {
            rows_ = std::move(*rows);
        } else {
            const std::optional<std::string> text = TableManager::Instance().GetTextAsset(typeid(Row));
            rows_ = text ? TableLoader::DeSerialize<Row>(*text) : CTableManager::Instance().GetTable<Row>();
        }
        for (Row& row : rows_)
            byId_.try_emplace(row.id, &row);
        // The rows come from this run's tables, and end with the run.
        std::map<std::string, LoadedTable>& loaded = LoadedTable::All();
        if (loaded.empty())
            RunSingletons::Enlist(&LoadedTable::ForgetAll);
        loaded[TypeOf<Row>().Name()] = {&TypeOf<Row>(), &byId_, &Forget};
    }

    static void Forget()
    {
        CachedTable& table = Immortal<CachedTable>();
        table.rows_.clear();
        table.byId_.clear();
    }

    std::vector<Row> rows_;
    std::map<int, void*> byId_;
};

} // namespace lorimel
