#pragma once

#include "engine/core/Log.h"

#include <string>

namespace lorimel {

/// The SDK's log, which speaks only in development builds.
class DebugUtil {
public:
    static inline bool LogEnable = true;

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Logs the message as an error when the test fails.
    static void Assert(bool test, std::string_view message);

    /// A record as it is logged: the local time, then the text.
    static std::string GetLogString(fmt::string_view format, fmt::format_args args);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

} // namespace lorimel
