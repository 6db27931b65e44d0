#pragma once

#include "framework/application/SubSystem.h"

namespace lorimel {

/// The last subsystem to start: it enters the first application state.
class GameStartWarmer final : public SubSystem, public IStart {
public:
    void Start() override;
};

} // namespace lorimel
