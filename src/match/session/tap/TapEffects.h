/// The shows between a tap and what it makes.
#pragma once

#include "engine/object/Component.h"

#include <string_view>
#include <vector>

namespace lorimel {

class ISlotContent;
class Slot;

enum class Gathering { Glowing, Plain };

/// Draws the pieces together into the cell, above the rest of the board.
Routine CombineAnimator(std::vector<Handle<ISlotContent>> content, Handle<Slot> slot, Gathering look);

/// Shows how a mix of bombs winds up, and gives the seconds until it may strike. `host` runs what comes later.
float PlayMixEffect(std::string_view mixName, const Handle<Slot>& slot, Component& host);

} // namespace lorimel
