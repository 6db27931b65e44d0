#pragma once

#include "ui/dialogs/UIMsgBoxController.h"

namespace lorimel {

/// A message box with a picture.
class UIMsgBoxWithTextureController : public UIMsgBoxController {
public:
    struct PopupInfo : UIMsgBoxController::PopupInfo {
        /// The resource name of a sprite.
        std::string imgPath;
    };

    static void Popup(const PopupInfo& info);

protected:
    void PrivateAwake() override;
};

} // namespace lorimel
