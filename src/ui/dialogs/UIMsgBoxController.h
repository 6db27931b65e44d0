#pragma once

#include "ui/dialogs/MessageFit.h"
#include "ui/window/UIWindowController.h"

#include <optional>

namespace lorimel {

/// The plain message box, and the base of boxes that look different. The board, named "BaseBoard", grows to hold a long
/// message (MessageFit).
class UIMsgBoxController : public UIWindowController {
public:
    static constexpr char COMMON_TITLE_SUCCESS[] = "&key.UI_POPUP_SUCCESS_Title";
    static constexpr char COMMON_TITLE_CONFIRM[] = "&key.UI_POPUP_CONFIRM_Title";
    static constexpr char COMMON_TITLE_FAINED[] = "&key.UI_POPUP_FAILED_Title";
    static constexpr char COMMON_TITLE_MSG[] = "&key.UI_POPUP_MESSAGE_Title";
    static constexpr char COMMON_CONTENT_BUY_FAIL[] = "&key.UI_ITEM_BUY_FAILED_Content";
    static constexpr char COMMON_BUTTON_CONTINUE[] = "&key.UI_BUTTON_Continue";
    static constexpr char COMMON_BUTTON_RETRY[] = "&key.UI_BUTTON_Retry";
    static constexpr char COMMON_BUTTON_CANCEL[] = "&key.UI_BUTTON_Cancel";
    static constexpr char COMMON_BUTTON_OK[] = "&key.UI_BUTTON_OK";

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

        /// Also for the close button. It runs after the box has gone.
        std::function<void()> onButtonCancel;
    };

    static void Popup(const PopupInfo& info);

    bool OnBack() override;

protected:
    /// Where a box's template has its parts. Each button holds a label "Text". A box may lack title and cancel.
    struct Paths {
        std::string title;
        std::string content;
        std::string ok;
        std::string cancel;
        std::string close;
    };

    void PrivateAwake() override;

    void BindBox(Paths paths);
    void Fill(const PopupInfo& info);
    void BtnSure_Click();
    void BtnClose_Click();

private:
    Paths paths_;
    PopupInfo info_;
    std::optional<MessageFit> fit_;
};

} // namespace lorimel
