#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// The win streak's opening notice. Opening it switches the streak on.
class GameWinStreekOpenPanelController final : public PopWindow {
public:
    bool OnBack() override;

private:
    void Initialize() override;
    void closePanel();
};

} // namespace lorimel
