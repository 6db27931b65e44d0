/// Where a finger goes during a level.
#pragma once

#include "drive/Probe.h"

namespace lorimel {
class Bot;
class Slot;
} // namespace lorimel

namespace lorimel::drive {

/// Whether a booster is waiting for its cell.
bool IsAiming();

Aim AimAtCell(const Slot& cell);

/// The bot's move, or what the guide on the screen asks for; empty while there is neither. Call it once a frame.
std::optional<Vec2> AimAtMove(Bot& bot);

} // namespace lorimel::drive
