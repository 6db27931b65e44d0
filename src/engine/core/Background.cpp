/*
 * Keeps one shared count of running work behind a mutex. Begin raises it, End lowers it and wakes
 * the waiters, and Settle sleeps until it is zero.
 */
#include "engine/core/Background.h"

#include "engine/core/Immortal.h"

#include <condition_variable>
#include <mutex>

namespace lorimel {
namespace {

struct Count {
    std::mutex lock;
    std::condition_variable ended;
    std::size_t running = 0;
};

/// Work may still end as the process exits.
Count& Counted()
{
    return Immortal<Count>();
}

} // namespace

std::size_t Background::InFlight()
{
    const std::lock_guard locked{Counted().lock};
    return Counted().running;
}

void Background::Settle()
{
    std::unique_lock locked{Counted().lock};
    // Tested before the first sleep too, so this returns at once when nothing runs.
    Counted().ended.wait(locked, [] { return Counted().running == 0; });
}

void Background::Begin()
{
    const std::lock_guard locked{Counted().lock};
    ++Counted().running;
}

void Background::End()
{
    {
        const std::lock_guard locked{Counted().lock};
        --Counted().running;
    }
    Counted().ended.notify_all();
}

} // namespace lorimel
