#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace lorimel {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Warnings and errors go to standard error; LORIMEL_LOG=info in the environment shows the rest.
class Log {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Sends every line to `handler` instead, and returns the handler that it replaces.
    static Handler SetHandler(Handler handler);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

} // namespace lorimel
