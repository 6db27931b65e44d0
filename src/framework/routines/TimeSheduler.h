#pragma once

#include <functional>

namespace lorimel {

class TimeSheduler {
public:
    /// Calls `task` once after `delay` seconds of game time, and never before the next frame. It cannot be cancelled:
    /// wrap a task that touches an object in WhileAlive.
    static void Schedule(float delay, std::function<void()> task);
};

} // namespace lorimel
