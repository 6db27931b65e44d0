#pragma once

#include "engine/routine/Routine.h"

namespace lorimel {

class Component;

/// Resumes started routines when their waits are over, in the order in which they were started.
class RoutineScheduler {
public:
    static RoutineHandle Add(Component& host, Routine routine);
    static void RunFirstStep(const RoutineHandle& routine);

    static void ResumeDue();
    static void ResumeAtEndOfFrame();
};

} // namespace lorimel
