/// The one way to open the system dialogs.
#pragma once

#include "engine/core/Immortal.h"
#include "ui/dialogs/UIMsgBoxController.h"

namespace lorimel {

// TODO(UIInterface): the other dialogs.
class UIInterface {
public:
    static UIInterface& Instance() { return Immortal<UIInterface>(); }

    /// Opens the common dialog on the next frame.
    void ShowMsgBox(UIMsgBoxController::PopupInfo popupInfo);
};

} // namespace lorimel
