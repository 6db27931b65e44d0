#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// Why a cell or a piece is hit.
enum class HitReason { Unknown, Matching, BombExplosion, Reaction, Booster, Replace };
LORIMEL_ENUM(HitReason, Unknown, Matching, BombExplosion, Reaction, Booster, Replace)

} // namespace lorimel
