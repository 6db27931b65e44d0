#pragma once

#include "gamedata/inventory/GoodId.h"
#include "ui/window/UIView.h"

namespace lorimel {

/// Says what the selected booster does, while it waits for its target.
class BoosterTip final : public UIView {
    LORIMEL_DESCRIBE(BoosterTip, Component, OnHidden)

public:
    /// Also lifts the board above the veil that comes with the tip.
    void show(GoodId booster);
    /// Called by the clip that takes the tip away.
    void OnHidden();

    /// While set, the board stays lifted.
    bool selected = false;
};

} // namespace lorimel
