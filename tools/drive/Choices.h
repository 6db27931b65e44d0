/// The controls within a player's reach, and which of them leads on through the game.
#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel::drive {

struct Choice {
    Handle<SceneObject> control;
    Vec2 point;
};

/// Every control that a tap would reach now.
std::vector<Choice> ChoicesOnScreen();

/// Tasks come before levels, and offers are declined. Null when none of them is known to lead on.
const Choice* FirstPreferred(const std::vector<Choice>& choices);

} // namespace lorimel::drive
