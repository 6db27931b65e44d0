/// Which live events the local server runs, and when.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace lorimel::server {

/// An event that opens every `period` and stays open for `length`.
struct RepeatingActivity {
    /// Each window's id is this name followed by the window's number.
    std::string name;
    /// Such as "OPS_EVENT_TYPE_WIN_STREAK".
    std::string type;
    /// Since 1970, which began on a Thursday.
    std::chrono::milliseconds firstStart;
    std::chrono::milliseconds period;
    std::chrono::milliseconds length;
    /// The JSON text that the game reads the event's settings from.
    std::string config;
};

std::vector<RepeatingActivity> ActivityCalendar();

} // namespace lorimel::server
