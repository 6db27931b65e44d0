/// The pictures that stand for the pieces of a goal.
#pragma once

#include "engine/object/Asset.h"

#include <string>

namespace lorimel {

class Sprite;

/// The element's "goalIcon"; empty for an unknown element.
std::string GoalIconNameOf(int elementId);

/// From the match atlas: "fetureIcon_" and the name or, as for big pieces, the name alone. The one asked for first
/// is tried first.
AssetRef<Sprite> LoadGoalIcon(const std::string& name, bool nameAlone = false);

} // namespace lorimel
