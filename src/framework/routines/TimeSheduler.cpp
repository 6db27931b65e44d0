/*
 * Delays a call by running it as a RoutineManager routine, so nothing is scheduled before that
 * manager's Init or after its Release.
 */
#include "framework/routines/TimeSheduler.h"

#include "framework/routines/RoutineManager.h"

namespace lorimel {

namespace {

Routine CallAfter(float delay, std::function<void()> task)
{
    co_yield Seconds{delay};
    if (task)
        task();
}

} // namespace

void TimeSheduler::Schedule(float delay, std::function<void()> task)
{
    RoutineManager::Instance().StartRoutine(CallAfter(delay, std::move(task)));
}

} // namespace lorimel
