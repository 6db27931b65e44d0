#pragma once

#include "engine/core/SetAside.h"

#include <string>

namespace lorimel {

/// The one way that a failed file operation is put to the player, in their language, by the system's own reason: only a
/// full disk asks for space; a file that the system will not let be changed (EPERM), a disk mounted read-only (EROFS)
/// and a missing file each have their own sentence with the path; a folder that may not be written is named;
/// something in the way of a folder is named with what to move; and any
/// other failure names the path with the system's own words for what went wrong.
std::string FileErrorText(const FileFailure& failure);

} // namespace lorimel
