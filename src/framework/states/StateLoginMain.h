#pragma once

#include "framework/states/GameState.h"

namespace lorimel {

/// The map on which a room is chosen.
class StateLoginMain final : public GameState<StateLoginMain> {
public:
    void Enter(Game& game) override;
};

} // namespace lorimel
