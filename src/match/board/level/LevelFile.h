/// The JSON text in which levels are shipped and edited.
#pragma once

#include "match/board/level/LevelDesign.h"

namespace lorimel::LevelFile {

/// Throws FormatError. Checks no ranges, and leaves the level's own parameters unread.
LevelDesign Read(std::string_view text);

std::string Write(const LevelDesign& design);

} // namespace lorimel::LevelFile
