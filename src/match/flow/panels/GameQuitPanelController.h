#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Asks whether the player really means to give up the running level.
class GameQuitPanelController final : public PopWindow {
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void QuitButtonClick();
};

} // namespace lorimel
