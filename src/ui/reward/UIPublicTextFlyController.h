#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// The window in which lines of text float up and fade, each from where the model line stands. It closes after five
/// quiet seconds, and shows ten lines at most.
class UIPublicTextFlyController final : public UIWindowController {
public:
    /// The text may be a key.
    static void Popup(const std::string& msg);

private:
    void OnPopup(const std::string& msg);
    Routine LateClose();

    int curCount_ = 0;
    RoutineHandle lateClose_;
};

} // namespace lorimel
