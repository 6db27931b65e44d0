#pragma once

#include "ui/dialogs/UIMsgBoxWithTextureController.h"

namespace lorimel {

/// A message box with a picture and a button that starts a video. It has no title and no cancel button.
class UIFreeDiamondsPopupController final : public UIMsgBoxController {
public:
    using PopupInfo = UIMsgBoxWithTextureController::PopupInfo;

    static void Popup(const PopupInfo& info);

private:
    void PrivateAwake() override;
};

} // namespace lorimel
