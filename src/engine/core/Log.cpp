#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <mutex>

namespace lorimel {

namespace {

struct Console {
    spdlog::logger logger{"lorimel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};

    Console()
    {
        const char* wanted = std::getenv("LORIMEL_LOG");
        logger.set_level(wanted ? spdlog::level::from_str(wanted) : spdlog::level::warn);
        logger.set_pattern("%T.%e %^%l%$: %v");
    }
};

void WriteToConsole(LogLevel level, std::string_view line)
{
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Immortal<Console>().logger.log(kLevels[static_cast<int>(level)], line);
}

/// Lines come from background work too (the data folder's checks, the trims of caches): one at a time reaches the
/// handler, which may be replaced meanwhile, and a handler that logs in turn does not wait on itself.
struct Destination {
    std::recursive_mutex mutex;
    Log::Handler handler = WriteToConsole;
};

} // namespace

void Log::Write(LogLevel level, std::string_view line)
{
    Destination& destination = Immortal<Destination>();
    const std::lock_guard lock{destination.mutex};
    if (destination.handler)
        destination.handler(level, line);
}

Log::Handler Log::SetHandler(Handler handler)
{
    Destination& destination = Immortal<Destination>();
    const std::lock_guard lock{destination.mutex};
    return std::exchange(destination.handler, std::move(handler));
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    Write(level, fmt::vformat(format, args));
}

} // namespace lorimel
