/// Partial downloads of bundles that the manifest no longer lists: nothing will resume them, so they are removed. The
/// download folder is walked in the background, so that a start is not held up by what lies in it.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>

namespace lorimel {

/// Removes every "NAME.temp" below `folder` whose NAME, relative to it, is not in `listed`, unless it was written after
/// the walk began: a download of this run may have started it. Only plain files are removed, and no link is followed.
/// A walk that is still going on when another is asked for is left to finish alone.
void RemoveStalePartialFiles(std::filesystem::path folder, std::unordered_set<std::string> listed);

/// Waits for the walk under way, if any.
void FinishRemovingStalePartialFiles();

/// Stops the walk under way where it is, and waits for that. A walk asked for later goes through the whole folder.
void StopRemovingStalePartialFiles();

} // namespace lorimel
