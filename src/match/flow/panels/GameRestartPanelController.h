#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Shown when even a shuffle leaves nothing to tap. It gives back all that the attempt has cost, and starts the level
/// again with the same boosters.
class GameRestartPanelController final : public PopWindow {
public:
    /// Restarts, since the board behind the panel cannot be played.
    bool OnBack() override;

private:
    void Initialize() override;

    void RestartButtonClick();
    Routine EnterMatch();

    bool valid_ = true;
};

} // namespace lorimel
