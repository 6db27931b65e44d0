/// Folders whose contents grow with play are cleared at once, however much they hold: what one holds is moved aside in
/// a single rename, and removed from there in the background, so that no frame waits for it. What was set aside is
/// kept, and moved back to where it lay once the removal reaches it. A quit stops the removal where it is; the next
/// folder cleared beside it takes up what was left.
#pragma once

#include "engine/core/BackgroundJob.h"
#include "engine/core/SetAside.h"

#include <filesystem>
#include <optional>

namespace lorimel {

class FolderSweep {
public:
    /// Moves `folder` into `aside`, which lies on the same disk, and starts removing everything in `aside`. The folder
    /// is made again, empty, when `remake` is set. A folder that is not there is left so. Gives what kept the folder
    /// from being moved, or made again; a folder that could not be moved stays as it was.
    static std::optional<FileFailure> Clear(const std::filesystem::path& folder, const std::filesystem::path& aside,
                                            bool remake);

    /// Starts removing what a removal that was stopped left in `aside`, if anything.
    static void TakeUp(const std::filesystem::path& aside);

    /// Removes everything in `folder` but what was set aside, where it lies, in the background; the folder stays. For a
    /// folder that cannot be moved aside. Gives the first entry that could not be removed.
    static BackgroundJob<std::optional<FileFailure>> EmptyInPlace(std::filesystem::path folder);

    /// Waits for the removal under way.
    static void Finish();
    /// Stops the removal under way where it is, and waits for that.
    static void Stop();
};

} // namespace lorimel
