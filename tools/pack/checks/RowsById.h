#pragma once

#include "pack/Content.h"

namespace lorimel::pack {

/// A table's rows by their ids, for checking the columns that refer to it.
class RowsById {
public:
    RowsById(Content& content, std::string table) : content_(content), table_(std::move(table))
    {
        for (const TableRow& row : content.tables[table_])
            rows_.try_emplace(row.fields.value("id", 0), &row);
    }

    /// Null when there is none.
    const TableRow* Find(int id) const { return rows_.contains(id) ? rows_.at(id) : nullptr; }

    /// Reports a missing row against the column that names it. An id below 1 names none.
    const TableRow* Expect(int id, const TableRow& from, const std::string& column) const
    {
        if (id > 0 && !Find(id))
            content_.problems.Report(from.source, column, fmt::format("{} has no row {}", table_, id));
        return Find(id);
    }

    const TableRow* Expect(const TableRow& from, const std::string& column) const
    {
        return Expect(from.fields.value(column, 0), from, column);
    }

    /// For rows that the code names.
    void Require(std::initializer_list<int> ids) const
    {
        for (const int id : ids) {
            if (!Find(id))
                content_.problems.Report("tables/" + table_, "id", fmt::format("the game needs a row {}", id));
        }
    }

private:
    Content& content_;
    std::string table_;
    std::map<int, const TableRow*> rows_;
};

} // namespace lorimel::pack
