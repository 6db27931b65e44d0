#pragma once

#include "sdk/core/device/QuorvinNativeBridge.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// Asks the player to allow notifications in the phone's own settings.
class GameNotificationsPanelController final : public PopWindow {
    void Initialize() override
    {
        OnClick("BaseBoard/CloseButton", &PopWindow::CloseButtonClick);
        OnClick("btn_connect/GreenImage", &GameNotificationsPanelController::Confirm);
    }

    void Confirm()
    {
        QuorvinNativeBridge::OpenSettingIOS();
        CloseButtonClick();
    }
};

} // namespace lorimel
