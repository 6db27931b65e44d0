/// The game's side of store purchases.
#pragma once

#include "engine/routine/Routine.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

// TODO(IAPSubSystem): purchases and their delivery.
class IAPSubSystem final : public GlobalSystem<IAPSubSystem> {
public:
    /// A step of the first loading screen.
    Routine GameStartLoad(float start, float end) { co_return; }
};

} // namespace lorimel
