#pragma once

#include "engine/core/Signal.h"
#include "liveops/ActivityEntryButton.h"

namespace lorimel {

/// The home screen's way into the medal pass, with the time it has left. It shows while the pass runs, and reads
/// "Finished" while the pass still owes its end notice.
class BtnOneTimePass final : public ActivityEntryButton {
public:
    void checkBtnShow() override;

private:
    void OnCreate() override;
    void clickBtn();

    /// It looks again whenever the activity is switched on or off.
    Subscription switched_;
    void Ended();
};

} // namespace lorimel
