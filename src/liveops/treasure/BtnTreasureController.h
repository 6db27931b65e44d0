#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// The home screen's way into the treasure run, with a dot for a run not yet looked at, or the time until the next.
/// It shows and hides its child "Button", and so keeps listening while that is out of sight.
class BtnTreasureController final : public UIView {
public:
    void checkBtnShow();

private:
    void OnCreate() override;
    void OnPause(bool paused) override;

    void clickBtn();
    void ShowTreasureTimer();
};

} // namespace lorimel
