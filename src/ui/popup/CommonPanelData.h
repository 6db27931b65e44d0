#pragma once

#include <functional>
#include <string>

namespace lorimel {

/// What the common dialog, or one like it, shows and does. Its texts may be keys.
struct CommonPanelData {
    std::string title;
    std::string message;
    bool displayCloseBtn = true;
    bool clickOkNotClose = false;
    std::string okBtnName;

    /// Empty for a dialog with one button.
    std::string cancelBtnName;

    /// A picture, for the dialogs that have one.
    std::string iconPath;

    /// For the close button, which otherwise counts as cancel.
    std::function<void()> thirdBtnListener;
    std::function<void()> cancelListener;
    std::function<void()> okListener;
    bool canBackClose = false;

    /// For the notice after a video: whether it paid.
    bool success = false;

    /// Means what the window that is opened says it does.
    int tag = 0;
};

} // namespace lorimel
