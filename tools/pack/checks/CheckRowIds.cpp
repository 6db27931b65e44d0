/*
 * Reports a row whose id already belongs to a row from another source in the same table.
 */
#include "pack/Content.h"
#include "pack/checks/Checks.h"

namespace lorimel::pack {

void CheckRowIds(Content& content)
{
    for (const auto& [table, rows] : content.tables) {
        std::map<int, std::string> owners;
        for (const TableRow& row : rows) {
            const int id = row.fields.value("id", 0);
            const std::string& owner = owners.try_emplace(id, row.source).first->second;
            // Rows of one source may share an id, and 0 also covers a missing one.
            if (id != 0 && owner != row.source)
                content.problems.Report(row.source, "id " + std::to_string(id), "is also in content/" + owner);
        }
    }
}

} // namespace lorimel::pack
