#include "gamedata/text/FileErrorText.h"

#include "engine/core/SetAside.h"
#include "gamedata/text/Localize.h"

#include <sys/stat.h>

#include <cerrno>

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
    const int error = failure.error.value();
    if ((error == ENOSPC || error == EDQUOT) && failure.bytesShort > 0)
        return Localize("&key.UI_LOADING_DISK_SHORT_Content", MegabytesText(failure.bytesShort));
    if (error == ENOSPC || error == EDQUOT)
        return Localize("&key.UI_LOADING_DISK_Content");
    const std::string path = failure.path.string();
    if (error == EACCES || error == EPERM || error == EROFS)
        return Localize("&key.UI_FILE_DENIED_Content", failure.path.parent_path().string());
    // Something that could not be set aside stands where a folder or file must go.
    const bool inTheWay =
        error == EEXIST || error == ENOTDIR || error == EISDIR || error == ENOTEMPTY || error == EBUSY;
    if (struct stat status{}; inTheWay && ::lstat(failure.path.c_str(), &status) == 0)
        return Localize("&key.UI_FILE_IN_THE_WAY_Content", path, failure.error.message());
    return Localize("&key.UI_FILE_OTHER_Content", path, failure.error.message());
}

} // namespace lorimel
