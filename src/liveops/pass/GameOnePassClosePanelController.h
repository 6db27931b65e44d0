#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Tells that the medal pass is over. Opening it counts as showing the end notice.
class GameOnePassClosePanelController final : public PopWindow {
private:
    void Initialize() override;
    void okBtnClick();
};

} // namespace lorimel
