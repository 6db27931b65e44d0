/// The one way that a file of the data folder is read by whatever uses what it says.
///
/// A file that is there but cannot be used is set aside as "NAME.damaged-N" (SetAside), never deleted, so that the
/// feature that reads it goes on as it would without it and its writer makes it anew: one that is no plain file, is
/// longer than its reader may hold, cannot be read by this process, or says something that its reader cannot use (a
/// text cut short, garbage, JSON of another shape, or JSON that gives one key twice). A file that is not there gives
/// nothing.
#pragma once

#include "engine/core/JsonFwd.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace lorimel {

/// Whether a reader can use a file's bytes; on a refusal it says why, for the log.
using UsableText = std::function<bool(std::string_view bytes, std::string& why)>;
/// The same for the document of a JSON file.
using UsableJson = std::function<bool(const Json& document, std::string& why)>;

/// The file's bytes when `usable` accepts them.
std::optional<std::string> ReadUsableFile(const std::filesystem::path& path, std::uintmax_t largest,
                                          const UsableText& usable);

/// The file's JSON document when it is JSON and `usable` accepts it.
std::optional<Json> ReadUsableJson(const std::filesystem::path& path, std::uintmax_t largest, const UsableJson& usable);

/// Sets aside a file of the data folder that its reader found unusable only once it had read it whole (an image that
/// does not decode, a table whose rows do not fit), saying why in the log. Nothing there is left alone.
void SetAsideUnusable(const std::filesystem::path& path, std::string_view why);

} // namespace lorimel
