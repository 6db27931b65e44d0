/// Reports a step that the player or the game took: a window opened, a tutorial shown, a download finished.
#pragma once

#include "protocol/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lorimel {

class BIGameEvent {
public:
    /// `isAuto`: raised by the game rather than by a tap. The first three of `objs` become the detail texts.
    static void LogEvent(bi::GameEventType eventType, bool isAuto = false, const std::string& status = {},
                         std::uint64_t duration = 0, const std::vector<std::string>& objs = {});

    /// For events of a new player's first steps, which the save can remember having sent.
    static bool IsFirstBI(bi::GameEventType type);
    static bool IsFirstBIFinished(bi::GameEventType type);
    static void SetFirstBIFinished(bi::GameEventType type);
};

} // namespace lorimel
