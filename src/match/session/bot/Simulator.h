#pragma once

#include "engine/routine/Routine.h"

/// The development mode in which levels play themselves; see MovesConfig.
namespace lorimel::Simulator {

/// Hands a finished level back to the editor, to be played again. Ends at once when the simulator is off, or the
/// scene has no editor.
Routine Restart(bool won, int remainMoves);

} // namespace lorimel::Simulator
