#include "match/session/goals/ILevelGoal.h"

namespace lorimel {

// TODO(ILevelGoal): all of it.
ILevelGoal::Counters ILevelGoal::GetCurrentCounters(bool)
{
    return {};
}

ILevelGoal::Counters ILevelGoal::GetPreviewCounters(const LevelDesign&, const LevelGoalInfo&, PreviewType)
{
    return {};
}

int ILevelGoal::AmountIn(const LevelDesign&, const LevelGoalInfo&) const
{
    return 0;
}

} // namespace lorimel
