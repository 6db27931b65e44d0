#pragma once

#include <functional>
#include <string>

namespace lorimel {

/// What the common dialog shows and does. Any button closes it.
// TODO(CommonPanelData): the remaining fields.
struct CommonPanelData {
    std::string title;
    std::string message;
    std::string okBtnName;
    std::string cancelBtnName;
    std::function<void()> okListener;

    /// For the close button.
    std::function<void()> thirdBtnListener;
    bool displayCloseBtn = true;
    bool canBackClose = false;
};

} // namespace lorimel
