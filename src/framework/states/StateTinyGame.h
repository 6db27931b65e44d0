#pragma once

#include "framework/states/GameState.h"

namespace lorimel {

/// The match scene.
class StateTinyGame final : public GameState<StateTinyGame> {
public:
    void Enter(Game& game) override;
    void Exit(Game& game) override;
};

} // namespace lorimel
