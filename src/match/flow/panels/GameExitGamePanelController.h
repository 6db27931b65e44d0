#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Asks whether to leave the game.
class GameExitGamePanelController final : public PopWindow {
    void Initialize() override;
    void ExitGame();
};

} // namespace lorimel
