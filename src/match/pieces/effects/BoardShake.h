#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Lets an explosion's template shake the board, `delay` seconds after it appears.
class BoardShake final : public Component {
    LORIMEL_DESCRIBE(BoardShake, Component, delay_, seconds_, amount_)

private:
    void OnStart() override { StartRoutine(Shake()); }
    Routine Shake();

    float delay_ = 0;
    float seconds_ = 0.2f;
    /// In world units.
    float amount_ = 0.06f;
};

} // namespace lorimel
