#include "gamedata/text/FileErrorText.h"

#include "engine/core/SetAside.h"
#include "gamedata/text/Localize.h"

#include <sys/stat.h>

#include <cerrno>

namespace lorimel {

std::string FileErrorText(const FileFailure& failure)
{
    const int error = failure.error.value();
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
