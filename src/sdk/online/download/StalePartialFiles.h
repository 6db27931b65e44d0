/// Partial downloads of bundles that the manifest no longer lists: nothing will resume them, so they are removed. The
/// download folder is walked in the background, so that a start is not held up by what lies in it; the same walk
/// counts what the folder holds, which the downloads of the run are measured against.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

namespace lorimel {

/// Removes every "NAME.temp" below `folder` whose NAME, relative to it, is not in `listed`, and every empty one, unless
/// it was written after the walk began: a download of this run may have started it. Only plain files are removed, and
/// no link is followed. A walk that is still going on when another is asked for is left to finish alone.
void RemoveStalePartialFiles(std::filesystem::path folder, std::unordered_set<std::string> listed);

/// Waits for the walk under way, if any.
void FinishRemovingStalePartialFiles();

/// The bytes of the plain files below `folder`, less those set aside as damaged, as the latest walk of it left them, or
/// nothing while that walk is under way. Where no walk has counted the folder yet, one is begun, which removes nothing.
/// It never waits.
std::optional<std::int64_t> CountedFolderBytes(const std::filesystem::path& folder);

/// As `CountedFolderBytes`, but waits for a walk under way, and
/// walks the folder now, removing nothing, where no walk has counted it yet.
std::int64_t WalkedFolderBytes(const std::filesystem::path& folder);

/// Stops the walk under way where it is, and waits for that. A walk asked for later goes through the whole folder.
void StopRemovingStalePartialFiles();

} // namespace lorimel
