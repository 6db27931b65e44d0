#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// The win streak's opening notice. Opening it switches the streak on.
class GameWinStreekOpenPanelController final : public PopWindow {
private:
    void Initialize() override;
    void closePanel();
};

} // namespace lorimel
