#pragma once

#include "framework/states/GameState.h"

namespace lorimel {

/// The first loading screen, which runs the start-up steps.
class StateLoading final : public GameState<StateLoading> {
public:
    void Enter(Game& game) override;
    void Exit(Game& game) override;
};

} // namespace lorimel
