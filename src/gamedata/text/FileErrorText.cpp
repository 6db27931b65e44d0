#include "gamedata/text/FileErrorText.h"

#include "engine/core/SetAside.h"
#include "gamedata/text/Localize.h"
#include "system/FileFault.h"

#include <unistd.h>

namespace lorimel {

std::string FileErrorText(const FileFailure& failure)
{
    const std::string path = failure.path.string();
    switch (FileFaultOf(failure.error, failure.path)) {
    case FileFault::Full:
        return Localize("&key.UI_LOADING_DISK_Content");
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
