#pragma once

#include "framework/states/GameState.h"

namespace lorimel {

/// The second loading screen, which fetches the current room after the login.
class StateLoading2 final : public GameState<StateLoading2> {
public:
    void Enter(Game& game) override;
    void Exit(Game& game) override;
};

} // namespace lorimel
