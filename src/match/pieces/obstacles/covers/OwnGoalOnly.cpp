/*
 * Accepts a goal only if it is a collection whose target equals this piece, which must itself be
 * an ILiveContent for the cast to succeed.
 */
#include "match/pieces/obstacles/covers/OwnGoalOnly.h"

#include "match/board/content/ISlotContent.h"
#include "match/session/goals/CollectionGoal.h"

namespace lorimel {

bool OwnGoalOnly::IsCompatibleWithGoal(const Handle<ILevelGoal>& goal) const
{
    const Handle<CollectionGoal> collection = goal.As<CollectionGoal>();
    return collection && dynamic_cast<const ILiveContent&>(*this).EqualContent(collection->target);
}

} // namespace lorimel
