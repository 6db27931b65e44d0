#pragma once

#include "ui/window/UIWindow.h"

namespace lorimel {

/// A busy window that closes itself after a time.
class UIWaitingController final : public UIWindow {
public:
    static void Popup(float timeout, std::function<void()> onTimeout = {});

private:
    void OnUpdate() override;

    float timeout_ = 10;
    std::function<void()> onTimeout_;
};

} // namespace lorimel
