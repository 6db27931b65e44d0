#pragma once

#include "framework/application/Game.h"

namespace lorimel {

/// This game's subsystems, in their order.
class MyGame final : public Game {
private:
    void InitSubSystems(SubSystemManager& manager) override;
};

} // namespace lorimel
