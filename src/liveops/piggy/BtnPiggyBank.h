#pragma once

#include "engine/core/Signal.h"
#include "liveops/ActivityEntryButton.h"

namespace lorimel {

/// The home screen's way into the piggy bank, with the time it has left and a dot once it is full. It shows while the
/// bank runs, and reads "Finished" while the bank still owes its end notice.
class BtnPiggyBank final : public ActivityEntryButton {
public:
    void checkBtnShow() override;

private:
    void OnCreate() override;
    void clickBtn();

    /// It looks again whenever the activity is switched on or off.
    Subscription switched_;
};

} // namespace lorimel
