#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Night falls and the sun rises again: fills the screen after a day's closing task, and goes by itself.
class GameNewDayNoticePanelController final : public PopWindow {
    void Initialize() override;
};

} // namespace lorimel
