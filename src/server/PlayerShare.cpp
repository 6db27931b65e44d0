/*
 * Counts one player's rows in a table and trims them to the newest, taking a higher rowid as
 * newer.
 */
#include "server/PlayerShare.h"

#include <fmt/format.h>

namespace lorimel::server {

void KeepNewest(Call& call, std::string_view table, std::string_view condition, std::size_t kept)
{
    // Counting is cheap; ordering the rows is not, and is needed only past the bound.
    if (CountOwn(call, table, condition) <= kept)
        return;
    // OFFSET skips the newest `kept` rows and LIMIT -1 takes all the rest: of 12 rows with 10
    // kept, the two lowest rowids go. The parentheses stop an OR in the condition from reaching
    // other players' rows.
    const std::string sql = fmt::format("DELETE FROM {0} WHERE rowid IN (SELECT rowid FROM {0} WHERE player = ? AND "
                                        "({1}) ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                                        table, condition);
    call.database.Run(sql, call.player, static_cast<std::int64_t>(kept));
}

std::size_t CountOwn(Call& call, std::string_view table, std::string_view condition)
{
    Rows rows = call.database.Query(fmt::format("SELECT count(*) FROM {} WHERE player = ? AND ({})", table, condition),
                                    call.player);
    rows.Next();
    return static_cast<std::size_t>(rows.Number(0));
}

} // namespace lorimel::server
