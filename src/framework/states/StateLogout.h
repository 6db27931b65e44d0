#pragma once

#include "framework/states/GameState.h"

namespace lorimel {

/// The login screen.
class StateLogout final : public GameState<StateLogout> {
public:
    /// Leaves a level first, if one is being played.
    static void EnterFromAnyScene();

    void Enter(Game& game) override;
    void Exit(Game& game) override;
};

} // namespace lorimel
