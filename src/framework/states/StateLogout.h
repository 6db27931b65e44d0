#pragma once

#include "framework/states/GameState.h"

namespace lorimel {

/// The login screen.
class StateLogout final : public GameState<StateLogout> {
public:
    void Enter(Game& game) override;
    void Exit(Game& game) override;
};

} // namespace lorimel
