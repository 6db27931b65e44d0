#pragma once

#include "drive/Harms.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lorimel::drive {

/// Whether the harm spells JSON as another writer might: a key twice, a byte-order mark, bytes that are no UTF-8,
/// nesting past any reader's depth, whole numbers past 64 bits. Done to a JSON file, to the JSON that a preference
/// holds (inside its cipher, where it has one), or to that of a column of the server's database.
bool IsOfTheSpellings(Harm harm);

/// The JSON text spelt so; none where the text holds nothing that the harm changes (no key, no text, no whole number).
std::optional<std::string> Respelt(Harm harm, const std::string& json);

/// The parts that the harm can spell anew: "" for a JSON file, each key of the preferences that holds JSON, and
/// "TABLE>COLUMN" for each column of the server's database that does.
std::vector<std::string> SpellingPartsOf(Harm harm, const std::filesystem::path& path);

void InflictSpelling(Harm harm, const std::filesystem::path& path, const std::string& part);

} // namespace lorimel::drive
