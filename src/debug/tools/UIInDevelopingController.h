#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// The notice for a feature that is not ready yet.
class UIInDevelopingController final : public UIWindowController {
    void PrivateAwake() override
    {
        OnClick("BtnClose", [this] { CloseWindowWithinUIMgr(); });
    }
};

} // namespace lorimel
