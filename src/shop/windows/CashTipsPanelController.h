#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Explains where stars come from and what they are for.
class CashTipsPanelController final : public PopWindow {
    void Initialize() override { OnClick("ContinueGroup/ContinueButton", &PopWindow::CloseButtonClick); }
    void Show(const IntentData& objs) override;
    void OnCloseWindow(bool) override { ReturnToHomeScreen(); }
};

} // namespace lorimel
