/// The plain message box.
#pragma once

#include "ui/window/UIWindowController.h"

#include <functional>
#include <string>

namespace lorimel {

// TODO(UIMsgBoxController): the window.
class UIMsgBoxController : public UIWindowController {
public:
    static constexpr char COMMON_TITLE_MSG[] = "&key.UI_POPUP_MESSAGE_Title";
    static constexpr char COMMON_BUTTON_OK[] = "&key.UI_BUTTON_OK";
    static constexpr char COMMON_BUTTON_CONTINUE[] = "&key.UI_BUTTON_Continue";

    /// The texts are shown as they stand.
    struct PopupInfo {
        std::string title;
        std::string content;
        std::string txtOk;
        std::string txtCancel;
        bool showCancel = false;
        bool showClose = true;
        bool canBackClose = true;
        std::function<void()> onButtonOk;
        std::function<void()> onButtonCancel;
    };
};

} // namespace lorimel
