#pragma once

#include "drive/Harms.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::drive {

/// Between a table and its column, and between a column and a member of the JSON that it holds, in a part's name.
inline constexpr char kColumnOf = '>';

/// Whether the harm spoils one value that the built-in server's database keeps, and leaves the database whole: a
/// column emptied, turned into bytes, cut short or filled with garbage, or the stored save put back in its progress.
bool IsOfTheColumns(Harm harm);

/// The parts of the server's database at `path` that a harm of the columns, or one of meaning that reaches into a
/// column, can spoil: "TABLE>COLUMN" for each column of a table with rows that takes the damage, and for JSON that a
/// column holds "TABLE>COLUMN" as a whole and "TABLE>COLUMN>MEMBER" for each member of its object. The stored save, as
/// "profiles", for the harms that put its progress back.
std::vector<std::string> ColumnPartsOf(Harm harm, const std::filesystem::path& path);

/// Whether the part names a column, as ColumnPartsOf gives it, rather than a table.
bool IsColumnPart(const std::string& part);

/// Spoils that part, leaving the database as whole as it was.
void InflictOnColumn(Harm harm, const std::filesystem::path& path, const std::string& part);

} // namespace lorimel::drive
