/// What one player may keep of a kind of row: the newest so many, the older ones forgotten as new ones come.
#pragma once

#include "server/Api.h"

#include <string_view>

namespace lorimel::server {

/// Forgets the rows of `table` that belong to the calling player and meet `condition`, all but the `kept` added last.
/// The table has a column `player`; the condition is an SQL expression of ours, never of a client's.
void KeepNewest(Call& call, std::string_view table, std::string_view condition, std::size_t kept);

/// How many rows of `table` belong to the calling player and meet `condition`.
std::size_t CountOwn(Call& call, std::string_view table, std::string_view condition);

} // namespace lorimel::server
