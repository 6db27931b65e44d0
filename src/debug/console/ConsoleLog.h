#pragma once

#include "engine/core/Log.h"

#include <deque>
#include <mutex>

namespace lorimel {

/// The latest lines of the engine's log, as a page of the console.
class ConsoleLog {
public:
    /// From now on it gets a copy of every line, so it must last for the whole run.
    void Start();
    void Draw();

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    static constexpr std::size_t kMostLines = 500;

    void Add(LogLevel level, std::string_view text);

    Log::Handler next_;
    /// Any thread may log.
    std::mutex mutex_;
    std::deque<Line> lines_;
};

} // namespace lorimel
