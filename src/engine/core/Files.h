#pragma once

#include "engine/core/SetAside.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lorimel {

/// The file's bytes, or nothing when it cannot be read. Only a plain file is read, so a FIFO or a device in its place
/// cannot hold the game up, and one longer than `largest` is not read at all.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

/// Replaces the file as a whole, making its folders, so that a power cut leaves the old file or the new one whole: the
/// bytes go to a draft beside it, which is synced, renamed over it, and then its folder synced. What stands in its
/// place and is no plain file is set aside first. The failure says why; where only the folder's sync failed (its
/// path is the folder's), the new file is in place and may not outlast a power cut, and otherwise the old file stays
/// as it was.
std::optional<FileFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, for callers that need not say why.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Copies a file over any earlier one, by way of a synced draft beside it, so that a power cut leaves the one or the
/// other whole. The copy is its owner's alone, whatever the source allows others. Throws
/// std::filesystem::filesystem_error, and the earlier file stays as it was.
void CopyForOwner(const std::filesystem::path& from, const std::filesystem::path& to);

/// The bytes that the disk holding `path` can still take for this process, or nothing when it cannot be told.
std::optional<std::uint64_t> FreeBytes(const std::filesystem::path& path);
/// Makes FreeBytes give `bytes` for every path, or the disk's own figure again for nothing: a full disk is hard to
/// come by on purpose.
void PretendFreeBytes(std::optional<std::uint64_t> bytes);
/// Why `bytes` more cannot be written at `path`, when the disk is too full to take them.
std::optional<FileFailure> CheckRoomFor(const std::filesystem::path& path, std::uint64_t bytes);

/// Whether a name from outside stays inside the folder that it is joined to: not empty, not absolute, no "..".
bool StaysInsideFolder(std::string_view relativePath);

} // namespace lorimel
