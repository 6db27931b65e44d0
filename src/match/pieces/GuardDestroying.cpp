/*
 * Runs a step through `Guard` and turns a failure into one logged error, so the caller carries on
 * with its next line.
 */
#include "match/pieces/GuardDestroying.h"

#include "engine/core/Fault.h"
#include "match/session/LevelRule.h"

namespace lorimel {

void GuardDestroying(const std::function<void()>& step)
{
    if (!Guard(step))
        LevelRule::MatchLogError("ISlotContent Sub Class Destroying Error:{0}", Faults::LastMessage());
}

} // namespace lorimel
