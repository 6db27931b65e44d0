#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lorimel {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file as a whole, making its folders. On failure the old file stays as it was.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Copies a file over any earlier one. The copy is its owner's alone, whatever the source allows others.
void CopyForOwner(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether a name from outside stays inside the folder that it is joined to: not empty, not absolute, no "..".
bool StaysInsideFolder(std::string_view relativePath);

} // namespace lorimel
