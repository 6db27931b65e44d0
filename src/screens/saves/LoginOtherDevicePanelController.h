#pragma once

#include "sdk/core/DebugUtil.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// Says that the account is in use on another device.
class LoginOtherDevicePanelController final : public PopWindow {
    void Initialize() override
    {
        OnClick("btn_connect/GreenImage", [this] {
            DebugUtil::Log("back home");
            CloseButtonClick();
        });
    }
};

} // namespace lorimel
