#pragma once

#include "drive/Harms.h"

#include "engine/core/JsonFwd.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::drive {

/// Whether the harm keeps the file a valid database, JSON text or id, and breaks what it says instead.
bool IsOfMeaning(Harm harm);

/// The parts of the file at `path` that a harm of meaning can spoil: each table of a database, each key of the
/// preferences or of a JSON object, or "" for the file as a whole. Empty where the harm finds nothing to spoil.
std::vector<std::string> PartsOf(Harm harm, const std::filesystem::path& path);

/// Spoils that part of the file, which stays as valid a container as it was.
void InflictOnPart(Harm harm, const std::filesystem::path& path, const std::string& part);

/// The first column of each row that the query gives, as text.
std::vector<std::string> QueryColumn(const std::filesystem::path& database, const std::string& sql);

/// The keys of a JSON object that give the id of what the file holds, as a whole number: another's id in their place is
/// the content of another file under this one's name.
std::vector<std::string> IdKeysOf(const Json& json);

/// A value of the preferences enciphered as the save's are, and the plain text of one (empty for one that is not).
std::string EncipheredValue(std::string_view text);
std::string DecipheredValue(const std::string& value);

/// Whether the file is a log of lines that the game only appends to, as the measurement log.
bool IsLineLog(const std::filesystem::path& path);

/// A device id that is well formed and belongs to some other device.
inline constexpr std::string_view kForeignId = "0123456789abcdef0123456789abcdef";

} // namespace lorimel::drive
