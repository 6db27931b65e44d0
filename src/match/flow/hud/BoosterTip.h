#pragma once

#include "engine/object/Component.h"
#include "gamedata/inventory/GoodId.h"

namespace lorimel {

/// Says what the selected booster does, while it waits for its target.
class BoosterTip final : public Component {
public:
    /// Also lifts the board above the veil that the tip lays over the bars.
    void show(GoodId booster);

    /// The board stays lifted from the first tip to the end of the scene.
    bool selected = false;
};

} // namespace lorimel
