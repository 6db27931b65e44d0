#pragma once

#include "ui/window/UIWindow.h"

namespace lorimel {

/// The banner that announces a new task.
// TODO(GameTaskFloatNoticeController): the window.
class GameTaskFloatNoticeController final : public UIWindow {
public:
    void HideNoti() {}
};

} // namespace lorimel
