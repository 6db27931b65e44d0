/*
 * Puts the time before each message and passes it to the engine's log while LogEnable is set.
 */
#include "sdk/core/DebugUtil.h"

#include "engine/host/Application.h"
#include "engine/time/DateTime.h"

namespace lorimel {

void DebugUtil::Assert(bool test, std::string_view message)
{
    // The message is an argument, not the format, so braces in it are printed as they are.
    if (!test)
        LogError("{}", message);
}

std::string DebugUtil::GetLogString(fmt::string_view format, fmt::format_args args)
{
    return DateTime::Now().Format("HH:mm:ss.fff") + " " + fmt::vformat(format, args);
}

void DebugUtil::Write(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    if (LogEnable && Application::IsDevelopment())
        lorimel::Log::Write(level, GetLogString(format, args));
}

} // namespace lorimel
