#pragma once

#include "engine/core/Math.h"
#include "match/board/ItemColor.h"

namespace lorimel {

/// The floating score label.
// TODO(ScoreEffect): all of it.
class ScoreEffect {
public:
    static void ShowScore(Vec3 position, int score, ItemColor color, float scale) {}
};

} // namespace lorimel
