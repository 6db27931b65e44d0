#include "gamedata/text/FileErrorText.h"

#include "engine/core/SetAside.h"
#include "gamedata/text/Localize.h"
#include "system/FileFault.h"

#include <unistd.h>

namespace lorimel {
namespace {

/// Whole megabytes, rounded up, so that freeing what is named is always enough.
std::string MegabytesText(std::uint64_t bytes)
{
    constexpr std::uint64_t kMegabyte = 1'000'000;
    return std::to_string((bytes + kMegabyte - 1) / kMegabyte) + " MB";
}

} // namespace

std::string FileErrorText(const FileFailure& failure)
{
    const std::string path = failure.path.string();
    switch (FileFaultOf(failure.error, failure.path)) {
    case FileFault::Full:
        // A download that checked the free space first knows how much more it needs.
        if (failure.bytesShort > 0)
            return Localize("&key.UI_LOADING_DISK_SHORT_Content", MegabytesText(failure.bytesShort));
        return Localize("&key.UI_LOADING_DISK_Content", path);
    case FileFault::Immutable:
        return Localize("&key.UI_FILE_IMMUTABLE_Content", path);
    case FileFault::ReadOnlyVolume:
        return Localize("&key.UI_FILE_READ_ONLY_VOLUME_Content", path);
    case FileFault::Denied:
        // The folder is named only where it is the folder that may not be written.
        if (::access(failure.path.parent_path().c_str(), W_OK) != 0 || ::access(failure.path.c_str(), F_OK) != 0)
            return Localize("&key.UI_FILE_DENIED_Content", failure.path.parent_path().string());
        return Localize("&key.UI_FILE_DENIED_FILE_Content", path);
    case FileFault::Missing:
        return Localize("&key.UI_FILE_MISSING_Content", path);
    case FileFault::InTheWay:
        return Localize("&key.UI_FILE_IN_THE_WAY_Content", path, failure.error.message());
    case FileFault::Other:
        break;
    }
    return Localize("&key.UI_FILE_OTHER_Content", path, failure.error.message());
}

} // namespace lorimel
