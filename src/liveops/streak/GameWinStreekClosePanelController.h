#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// The win streak's end notice, opened with whether the operator ended it. Opening it settles the running; closing it
/// switches the streak off.
class GameWinStreekClosePanelController final : public PopWindow {
private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void closePanel();

    bool manualEnd = false;
};

} // namespace lorimel
