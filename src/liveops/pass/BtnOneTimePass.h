#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// The home screen's way into the medal pass, with the time it has left. It shows while the pass runs, and reads
/// "Finished" while the pass still owes its end notice.
class BtnOneTimePass final : public UIView {
public:
    void checkBtnShow();

private:
    void OnCreate() override;
    void clickBtn();
    void Ended();
};

} // namespace lorimel
