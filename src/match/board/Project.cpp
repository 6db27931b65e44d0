/*
 * Empties the board's static events in two loops, one for each signal type.
 */
#include "match/board/Project.h"

namespace lorimel {

void Project::ClearDelegates()
{
    for (PieceEvent* event :
         {&onSlotContentPrepareToDestroy, &onSlotContentDestroyed, &OnISlotContentDestroy, &OnSingleTargetReached})
        event->Clear();
    // A new event without arguments belongs in this list, or its listeners outlive the level.
    for (Signal<>* event :
         {&onSlotContentIncreate, &onSlotContentGenerated, &onChipCrush, &onStartWaitingNextMove, &onLevelComplete,
          &onLevelEnd, &onLevelFailed, &onAllTargetsIsReached, &onScoreChanged, &onReachedTheStar})
        event->Clear();
}

} // namespace lorimel
