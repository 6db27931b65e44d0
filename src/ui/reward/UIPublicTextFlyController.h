#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// The window in which lines of text float up and fade.
// TODO(UIPublicTextFlyController): all of it.
class UIPublicTextFlyController final : public UIWindowController {
public:
    static void Popup(const std::string& msg) {}
};

} // namespace lorimel
