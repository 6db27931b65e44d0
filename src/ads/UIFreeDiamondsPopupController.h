#pragma once

#include "ui/dialogs/UIMsgBoxWithTextureController.h"

namespace lorimel {

/// Offers coins for a video.
// TODO(UIFreeDiamondsPopupController): the window.
class UIFreeDiamondsPopupController final : public UIMsgBoxController {
public:
    using PopupInfo = UIMsgBoxWithTextureController::PopupInfo;

    static void Popup(const PopupInfo& info) {}
};

} // namespace lorimel
