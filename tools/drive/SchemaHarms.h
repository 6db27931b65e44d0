#pragma once

#include "drive/Harms.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::drive {

/// Whether the harm is one that another program could do to a database and leave it opening: a journal or a log of
/// another database beside it, a table made a view or given a trigger that refuses writes, a table that lost its
/// uniqueness with each key given a second row, the whole file in UTF-16; and the database's own log, left with all
/// its rows by a kill.
bool IsOfTheSchemas(Harm harm);

/// "" for the harms of the file as a whole; each table with rows for the others (with a key, for Doubled).
std::vector<std::string> SchemaPartsOf(Harm harm, const std::filesystem::path& path);

void InflictOnSchema(Harm harm, const std::filesystem::path& path, const std::string& part);

} // namespace lorimel::drive
