#pragma once

#include "engine/routine/Routine.h"

/// What the level rule waits for between a move and its verdict. Each ends at once when there is nothing of its kind.
namespace lorimel::Settling {

While WaitForDyingPieces();
/// Until nothing holds a gravity lock.
While WaitForLockers();

/// Until the ingredients have landed, those on a collector have left, and the rest have landed again.
Routine WaitForIngredint();
Routine WaitHydrantFire();

/// Until the plain chips have landed, and a moment more.
Routine WaitForChips();

} // namespace lorimel::Settling
